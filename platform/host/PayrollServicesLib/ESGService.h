#pragma once

// The company's record at the payroll service.

class ESGService
{
public:
    virtual ~ESGService() = default;

    // The company's user id at the payroll service, at most 31 characters; empty when it has none.
    virtual const char* GetEsPayServUserID() const = 0;
};

// The company's payroll-service record, which the caller deletes; null when there is none.
ESGService* ClassicServiceRecordFactory();
