#pragma once

#include "platform_report_export.h"

// A section of a loaded definition. Its one switch: whether the section's height follows its content.
// Rows of this engine always grow with their cells; the switch is kept for callers that set it.
class PLATFORM_REPORT_EXPORT NCReportSection {
public:
    enum Kind { PageHeader, PageFooter, Group, Detail };
    explicit NCReportSection(Kind kind) : m_kind(kind) {}
    Kind kind() const { return m_kind; }
    bool isAutoHeight() const { return m_autoHeight; }
    void setAutoHeight(bool on) { m_autoHeight = on; }

private:
    Kind m_kind;
    bool m_autoHeight = false;
};
