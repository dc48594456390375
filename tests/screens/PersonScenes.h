#pragma once
// Pictures of the person manager's card and photo dialogs on the demo company: mass card issuing
// with one card read, the card type setting, the photo capture and the person dialog with a photo.

class PluginHarness;
class ScreenShooter;

void SavePersonScenes(PluginHarness& harness, ScreenShooter& shooter);
