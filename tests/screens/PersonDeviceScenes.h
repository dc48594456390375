#pragma once
// Pictures of the person dialog's fingerprint tab (after an enrolment on the demo's instrument, and
// with the reader tree open) and of the attendance-device rights dialog in both modes.

class PluginHarness;
class ScreenShooter;

void SavePersonDeviceScenes(PluginHarness& harness, ScreenShooter& shooter);
