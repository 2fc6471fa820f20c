#pragma once

#include <map>
#include <memory>
#include <typeindex>

namespace standin {

// Owns all of the stand-in's state, as one plain object a subject. A subject declares its own type in a header of this
// folder and is reached with The<Subject>(), so adding one touches no common file.
//
// The host is made on first use and never destroyed: the bridge calls it from static constructors and destructors.
class Host
{
public:
    static Host& Instance();

    template <class Subject>
    Subject& Find()
    {
        auto& slot = m_subjects[typeid(Subject)];
        if (!slot)
            slot = std::make_shared<Subject>();
        return *static_cast<Subject*>(slot.get());
    }

private:
    std::map<std::type_index, std::shared_ptr<void>> m_subjects;
};

template <class Subject>
Subject& The()
{
    static Subject& subject = Host::Instance().Find<Subject>();
    return subject;
}

} // namespace standin
