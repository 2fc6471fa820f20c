#pragma once

// The kinds of form that the host's form engines tell apart.
enum class FormViewType : int
{
    Invoice = 4,
    Statement = 101,
    Unknown = 32767,
};
