#pragma once
// Pictures of fields as a user opens them on the pages: the holiday date's pop-up, the processing
// page's range pop-up, and the schedule page with a department chosen in its picker.

class PluginHarness;
class ScreenShooter;

void SaveFieldScenes(PluginHarness& harness, ScreenShooter& shooter);
