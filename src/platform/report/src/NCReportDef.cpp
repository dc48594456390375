/*
 * Keeps a loaded definition and offers its group section only when a group field is set.
 */
#include "NCReportDef.h"

NCReportDef::NCReportDef(const ReportDefinition& definition) : m_definition(definition) {}

QList<NCReportSection*> NCReportDef::groupSections()
{
    if (m_definition.groupField < 0) return {};
    return {&m_group};
}
