#pragma once
// Pictures of the small choosers that no page opens on its own: the department chooser and the
// report preview's page-number dialog.

class PluginHarness;
class ScreenShooter;

void SaveChooserScenes(PluginHarness& harness, ScreenShooter& shooter);
