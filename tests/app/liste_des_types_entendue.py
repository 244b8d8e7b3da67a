#!/usr/bin/python3
"""The type list as a screen reader hears it over the accessibility bus itself, from the
program as it is started: named with its caption and its current item from the first start,
and a change of the name told on the bus when the user picks another item or the program sets
one back.

Run under tests/accessibilite-test.sh, which gives the program an accessibility bus of its own:
    liste_des_types_entendue.py <octets>
Without that bus, or without python3-gi and gir1.2-atspi-2.0, it skips (status 77)."""
import os
import subprocess
import sys
import time

SAUTE = 77
if not os.environ.get('OCTETS_SESSION_ACCESSIBLE'):
    print('pas de bus d\'accessibilité : voir tests/accessibilite-test.sh')
    sys.exit(SAUTE)
try:
    import gi
    gi.require_version('Atspi', '2.0')
    from gi.repository import Atspi, GLib
except (ImportError, ValueError):
    print('python3-gi et gir1.2-atspi-2.0 absents')
    sys.exit(SAUTE)

# Bounds on waiting for what the program does, never a pause that stands for it.
ATTENTE = 20.0


def liste_des_types(nom_application):
    """The program's combo box, once the program is on the bus with its window built."""
    fin = time.monotonic() + ATTENTE
    while time.monotonic() < fin:
        bureau = Atspi.get_desktop(0)
        for i in range(bureau.get_child_count()):
            application = bureau.get_child_at_index(i)
            if application is not None and application.get_name() == nom_application:
                trouvees = descendants(application)
                if trouvees:
                    return trouvees[0]
        time.sleep(0.05)
    sys.exit('la liste des types n\'apparaît pas sur le bus d\'accessibilité')


def descendants(accessible):
    trouvees = []
    for i in range(accessible.get_child_count()):
        enfant = accessible.get_child_at_index(i)
        if enfant is None:
            continue
        if enfant.get_role() == Atspi.Role.COMBO_BOX:
            trouvees.append(enfant)
        trouvees += descendants(enfant)
    return trouvees


def fenetre_du_programme(pid):
    fin = time.monotonic() + ATTENTE
    while time.monotonic() < fin:
        sortie = subprocess.run(['xdotool', 'search', '--pid', str(pid), '--onlyvisible'],
                                capture_output=True, text=True).stdout.split()
        if sortie:
            return sortie[0]
        time.sleep(0.05)
    sys.exit('la fenêtre du programme n\'apparaît pas')


def noms_annonces_apres(action, source):
    """The first name the list announces on the bus once the action has run."""
    annonces = []

    # Qt's bridge names the object that changed, not its name: the name is read as the screen
    # reader reads it on hearing of the change.
    def recu(evenement):
        if evenement.source == source:
            annonces.append(evenement.source.get_name())
            Atspi.event_quit()

    ecouteur = Atspi.EventListener.new(recu)
    ecouteur.register('object:property-change:accessible-name')
    GLib.timeout_add(int(ATTENTE * 1000), lambda: Atspi.event_quit())
    action()
    Atspi.event_main()
    ecouteur.deregister('object:property-change:accessible-name')
    return annonces


def main():
    programme = sys.argv[1]
    echecs = []
    processus = subprocess.Popen([programme], stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    try:
        liste = liste_des_types(os.path.basename(programme))
        # Read as first built: Qt's own accessible would say "entier court" alone, a stale one
        # another item, and one without its item "Type".
        if liste.get_name() != 'Type : entier court':
            echecs.append('au départ : %r' % liste.get_name())
        fenetre = fenetre_du_programme(processus.pid)
        subprocess.run(['xdotool', 'windowfocus', '--sync', fenetre], check=True)

        # Down on the focused list picks the next item, "entier".
        def bas():
            subprocess.run(['xdotool', 'key', '--window', fenetre, 'Down'], check=True)

        # The program's own change, "Annuler la valeur", is told as the user's is.
        def annule():
            subprocess.run(['xdotool', 'key', '--window', fenetre, 'ctrl+alt+z'], check=True)

        for action, nom, attendu in ((bas, 'Bas', 'Type : entier'),
                                     (annule, 'Ctrl+Alt+Z', 'Type : entier court')):
            annonces = noms_annonces_apres(action, liste)
            if annonces != [attendu]:
                echecs.append('annoncé après %s : %r' % (nom, annonces))
            if liste.get_name() != attendu:
                echecs.append('après %s : %r' % (nom, liste.get_name()))
    finally:
        processus.terminate()
        processus.wait()
    for echec in echecs:
        print(echec, file=sys.stderr)
    sys.exit(1 if echecs else 0)


main()
