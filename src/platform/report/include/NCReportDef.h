/*
 * Holds a report definition by value beside its header, footer, group and detail sections, which
 * it hands out as pointers to its own members; callers must neither delete them nor use them after
 * this object is gone.
 */
#pragma once

#include <QList>
#include <QMetaType>
#include <memory>

#include "NCReportSection.h"
#include "ReportDefinition.h"
#include "platform_report_export.h"

// A loaded definition with its sections, as handed out by NCReport::reportDefChange.
class NCReportDef;
// Lets the pointer travel in a QVariant.
Q_DECLARE_METATYPE(NCReportDef*)

class PLATFORM_REPORT_EXPORT NCReportDef {
public:
    explicit NCReportDef(const ReportDefinition& definition);

    const ReportDefinition& definition() const { return m_definition; }
    NCReportSection* pageHeader() { return &m_pageHeader; }
    NCReportSection* pageFooter() { return &m_pageFooter; }
    QList<NCReportSection*> groupSections();
    QList<NCReportSection*> details() { return {&m_detail}; }

private:
    ReportDefinition m_definition;
    NCReportSection m_pageHeader{NCReportSection::PageHeader};
    NCReportSection m_pageFooter{NCReportSection::PageFooter};
    NCReportSection m_group{NCReportSection::Group};
    NCReportSection m_detail{NCReportSection::Detail};
};
