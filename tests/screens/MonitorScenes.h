#pragma once
// Pictures of the real-time monitor's components, which no page creates: the displayer manager on the
// demo's devices, with stored displayers, one terminal logged in and the editor open.

class PluginHarness;
class ScreenShooter;

void SaveMonitorScenes(PluginHarness& harness, ScreenShooter& shooter);
