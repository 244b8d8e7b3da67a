#pragma once
// Octets as it starts: the form, built through the application object as its main window, set
// into the frame that holds its menus, status line and panels, the two joined by the door.
//
// It owns the frame, and through it the form, which the frame holds as its child; it builds
// nothing else and shows nothing. Build one, after the application object, and let it go before.
#include <memory>

class CadreFenetre;
class PorteDeLaForme;

class Programme {
public:
    Programme();
    ~Programme();
    Programme(const Programme&) = delete;
    Programme& operator=(const Programme&) = delete;

    CadreFenetre& Cadre() const { return *cadre_; }

private:
    // The frame listens to the form through the door until it goes: it is let go first.
    std::unique_ptr<PorteDeLaForme> porte_;
    std::unique_ptr<CadreFenetre> cadre_;
};
