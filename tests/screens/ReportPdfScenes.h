#pragma once
// The PDFs of the exception, processing, overtime and employee reports on the demo company, as the
// report page builds them, with a photo for one person so that Employee Detail shows a picture.

#include <QDir>

class PluginHarness;

// Writes "<title>.pdf" for each report into folder; the number of reports that could not be written.
int SaveReportPdfs(PluginHarness& harness, const QDir& folder);
