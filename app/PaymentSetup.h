#pragma once

namespace engine {
class Runtime;
}

namespace app {

// Gives the game its payments: reads the payment settings of this machine (the user's
// configuration folder and environment), installs the web request system trusting the
// settings' authorities, and the web views to show payment pages in (the embedded browser
// where there is one, else the scripted view). Unusable settings leave payments off with
// one line saying why; the coin shop then says that payments are not available here.
void InstallPayments(engine::Runtime& runtime);

}  // namespace app
