/*
 * Carries findings as text in three levels: the state object from getInstance gives categories, a
 * category holds its errors, and an error holds its wording and an action button's text and link.
 * Errors and categories have no setters, and their getters return copies, so changing a result
 * leaves the source object as it was.
 */
#pragma once

// What the host's check of the network protocols in use has found against its rules.

#include <string>
#include <utility>
#include <vector>

class EnforcementRuleError
{
public:
    // All four parameters are strings, so two swapped arguments still compile; keep to this order.
    EnforcementRuleError(std::string header, std::string description, std::string actionButtonText,
                         std::string actionButtonLink)
        : m_header(std::move(header)), m_description(std::move(description)),
          m_actionButtonText(std::move(actionButtonText)), m_actionButtonLink(std::move(actionButtonLink))
    {
    }

    std::string GetHeader() const { return m_header; }
    std::string GetDescription() const { return m_description; }
    std::string GetActionButtonText() const { return m_actionButtonText; }
    std::string GetActionButtonLink() const { return m_actionButtonLink; }

private:
    std::string m_header;
    std::string m_description;
    std::string m_actionButtonText;
    std::string m_actionButtonLink;
};

class EnforcementRuleErrorCategory
{
public:
    EnforcementRuleErrorCategory(std::string name, std::vector<EnforcementRuleError> errors)
        : m_name(std::move(name)), m_errors(std::move(errors))
    {
    }

    std::string GetCategoryName() const { return m_name; }
    // Copies the whole vector at each call; take begin and end from one stored result, since
    // iterators from two calls belong to different vectors.
    std::vector<EnforcementRuleError> GetErrors() const { return m_errors; }

private:
    std::string m_name;
    std::vector<EnforcementRuleError> m_errors;
};

class ProtocolEnforcementState
{
public:
    static ProtocolEnforcementState& getInstance();

    // The current findings, in the order in which the check made them.
    std::vector<EnforcementRuleErrorCategory> GetErrorCategories() const;
};
