#pragma once
// The services the game reaches, in one table of pointers. The app fills and installs the table
// once, before the first scene object exists, and empties it after the last one is gone; a test
// installs a table of doubles the same way. An entry left empty is a service this run goes without; each
// service's header says what its accessor does then.
namespace ch {

class AdService;
class AnalyticsService;
class AudioDevice;
class Clock;
class InputSystem;
class LogSink;
class NavigationWorld;
class PhysicsWorld;
class Prefs;
class SocialService;
class TweenManager;
class WebOpener;

struct Services {
  Prefs* prefs = nullptr;
  AdService* ads = nullptr;
  AnalyticsService* analytics = nullptr;
  SocialService* social = nullptr;
  WebOpener* web = nullptr;
  AudioDevice* audio = nullptr;
  PhysicsWorld* physics = nullptr;
  NavigationWorld* navigation = nullptr;
  InputSystem* input = nullptr;
  TweenManager* tweens = nullptr;
  Clock* clock = nullptr;  // time and random numbers: the runtime
  LogSink* log = nullptr;  // none: the standard log (Log::Standard)

  // The installed table; all empty until one is installed.
  static const Services& Get();
  // Replaces the whole table (Install({}) empties it). The audio device, if any, is told at once
  // whether the scene's listener is on.
  static void Install(const Services& services);
};

// A table installed for as long as this lives. Declared after the services it names, it empties
// the table before they go.
class InstalledServices {
 public:
  explicit InstalledServices(const Services& services) { Services::Install(services); }
  ~InstalledServices() { Services::Install({}); }
  InstalledServices(const InstalledServices&) = delete;
  InstalledServices& operator=(const InstalledServices&) = delete;
};

}  // namespace ch
