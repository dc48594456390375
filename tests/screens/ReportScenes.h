#pragma once

class PluginHarness;
class ScreenShooter;

// The report page with a hovered tile, and the preview of a report with label/value blocks.
void SaveReportScenes(PluginHarness& harness, ScreenShooter& shooter);
