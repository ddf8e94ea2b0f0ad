#pragma once
// The Custom SQL dialog's template, number 32520.
#include "platform/ui/dialog_template.h"

constexpr int IDD_CUSTOM_SQL = 32520;
constexpr int IDC_CUSTOM_SQL = 5077;

extern const DialogTemplate kCustomSqlTemplate;
