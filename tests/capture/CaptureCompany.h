#pragma once

// A small company for capture, and the receipts that the capture window sends about it.

#include "tests/support/HostTest.h"

#include <set>
#include <string>

struct CaptureCompany
{
    int checking = 0;
    int visa = 0;
    int payable = 0;
    int supplies = 0;
    int cafe = 0; // a vendor with 30 days' terms
    int bolts = 0;
    int ada = 0;
    int roof = 0; // Ada's job
    int east = 0; // a class
    int net30 = 0;
};

inline constexpr const char* kCafe = "Caf\xE9 Lumi\xE8re";

// Opens it, with class tracking on.
CaptureCompany OpenCaptureCompany();

// A receipt as the window writes it. Numbers are written as they are given, so "12" and 12 can both be sent; a key in
// `omit` is left out.
struct Receipt
{
    std::string vendor = kCafe;
    std::string year = "2024", month = "3", day = "12";
    std::string dollars = "42", cents = "50";
    std::string bank = "-1", card = "-1", chart = "-1", job = "-1", klass = "-1";
    std::string refNum = "R-17", memo = "Lunch";
    std::string type = "0";
    std::string docPath = "C:\\Receipts\\lunch.pdf";
    std::string docId = "DOC-1";
    std::set<std::string> omit;
};

// For SNSCreateNewTxn, and for SNSGetMatchingTxns (which sends no memo and no path, but a document id).
std::string CreateRequest(const Receipt& receipt);
std::string MatchRequest(const Receipt& receipt);

// A receipt that the company's vendor, accounts and class make good.
Receipt GoodReceipt(const CaptureCompany& company);

// An export's reply, freed.
std::string Take(char* reply);
