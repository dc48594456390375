#pragma once
// Pictures of the statistics page: both shown result pages after a search, the hidden exception and
// go-out views with their Operation buttons, the import choice, and the two extraction dialogs
// (idle, extracting, and after a failed device).

class PluginHarness;
class ScreenShooter;

void SaveStatisticsScenes(PluginHarness& harness, ScreenShooter& shooter);
