/* Starts a program, waits until its window is mapped and its whole surface painted, prints how
 * long that took since the program was started, then closes the window as its close box would
 * and waits for the program to end.
 *
 *   attend_fenetre PROGRAMME [ARGUMENTS...]
 *   prints "MAPPED_MS PAINTED_MS CPU_MS" on one line once the program has ended, CPU_MS being the
 *   processor time the program and the processes it waited for used, from start to end;
 *   exits with the program's status.
 *
 * "Painted" is taken from the X server itself, through the DAMAGE extension: the first moment
 * the damage on the mapped window covers all of it, which is when the program has put its
 * first full frame there. Without a window manager the program's top-level window is a child
 * of the root window, so watching the root's substructure sees it created and mapped; a damage
 * object is attached to every window created there, before the program can map or draw it. */
#define _DEFAULT_SOURCE

#include <errno.h>
#include <signal.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>
#include <xcb/damage.h>
#include <xcb/xcb.h>

enum { MAX_FENETRES = 64, DELAI_SECONDES = 60 };

static pid_t programme = -1;

static double Maintenant(void) {
    struct timespec t;
    clock_gettime(CLOCK_MONOTONIC, &t);
    return t.tv_sec * 1e3 + t.tv_nsec / 1e6;
}

/* A program that never shows its window must not hold the benchmark forever. */
static void Abandonne(int signal) {
    (void)signal;
    if (programme > 0) kill(programme, SIGKILL);
    _exit(3);
}

static xcb_atom_t Atome(xcb_connection_t* x, const char* nom) {
    xcb_intern_atom_reply_t* r =
        xcb_intern_atom_reply(x, xcb_intern_atom(x, 0, (uint16_t)strlen(nom), nom), NULL);
    xcb_atom_t atome = r ? r->atom : XCB_ATOM_NONE;
    free(r);
    return atome;
}

/* What a window manager's close box sends: the program closes its window itself. */
static void Ferme(xcb_connection_t* x, xcb_window_t fenetre) {
    xcb_client_message_event_t message;
    memset(&message, 0, sizeof message);
    message.response_type = XCB_CLIENT_MESSAGE;
    message.format = 32;
    message.window = fenetre;
    message.type = Atome(x, "WM_PROTOCOLS");
    message.data.data32[0] = Atome(x, "WM_DELETE_WINDOW");
    message.data.data32[1] = XCB_CURRENT_TIME;
    xcb_send_event(x, 0, fenetre, XCB_EVENT_MASK_NO_EVENT, (const char*)&message);
    xcb_flush(x);
}

int main(int argc, char** argv) {
    if (argc < 2) {
        fprintf(stderr, "usage: %s PROGRAMME [ARGUMENTS...]\n", argv[0]);
        return 2;
    }
    xcb_connection_t* x = xcb_connect(NULL, NULL);
    if (xcb_connection_has_error(x)) {
        fprintf(stderr, "pas de serveur X (DISPLAY)\n");
        return 2;
    }
    const xcb_query_extension_reply_t* damage = xcb_get_extension_data(x, &xcb_damage_id);
    if (!damage || !damage->present) {
        fprintf(stderr, "le serveur X n'a pas l'extension DAMAGE\n");
        return 2;
    }
    free(xcb_damage_query_version_reply(x, xcb_damage_query_version(x, 1, 1), NULL));
    const xcb_window_t racine = xcb_setup_roots_iterator(xcb_get_setup(x)).data->root;
    const uint32_t masque = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    /* Checked, so that the watch is in place before the program starts. */
    xcb_generic_error_t* erreur =
        xcb_request_check(x, xcb_change_window_attributes_checked(x, racine, XCB_CW_EVENT_MASK, &masque));
    if (erreur) {
        fprintf(stderr, "impossible de suivre la fenêtre racine\n");
        return 2;
    }

    signal(SIGALRM, Abandonne);
    alarm(DELAI_SECONDES);
    const double depart = Maintenant();
    programme = fork();
    if (programme < 0) return 2;
    if (programme == 0) {
        execvp(argv[1], argv + 1);
        fprintf(stderr, "%s : %s\n", argv[1], strerror(errno));
        _exit(127);
    }

    xcb_window_t suivies[MAX_FENETRES];
    int nombre = 0;
    xcb_window_t montree = XCB_WINDOW_NONE;
    double carte = 0, peinte = 0;
    xcb_generic_event_t* evenement;
    while (peinte == 0 && (evenement = xcb_wait_for_event(x)) != NULL) {
        const uint8_t type = evenement->response_type & 0x7F;
        if (type == XCB_CREATE_NOTIFY) {
            const xcb_create_notify_event_t* e = (const xcb_create_notify_event_t*)evenement;
            if (e->parent == racine && nombre < MAX_FENETRES) {
                suivies[nombre++] = e->window;
                xcb_damage_create(x, xcb_generate_id(x), e->window,
                                  XCB_DAMAGE_REPORT_LEVEL_BOUNDING_BOX);
                xcb_flush(x);
            }
        } else if (type == XCB_MAP_NOTIFY && montree == XCB_WINDOW_NONE) {
            const xcb_map_notify_event_t* e = (const xcb_map_notify_event_t*)evenement;
            for (int i = 0; i < nombre; ++i) {
                if (suivies[i] == e->window) {
                    montree = e->window;
                    carte = Maintenant() - depart;
                }
            }
        } else if (type == damage->first_event + XCB_DAMAGE_NOTIFY) {
            const xcb_damage_notify_event_t* e = (const xcb_damage_notify_event_t*)evenement;
            if (e->drawable == montree && e->area.width >= e->geometry.width &&
                e->area.height >= e->geometry.height) {
                peinte = Maintenant() - depart;
            }
        }
        free(evenement);
    }
    if (peinte == 0) {
        fprintf(stderr, "la fenêtre n'a pas été peinte\n");
        Abandonne(0);
    }

    Ferme(x, montree);
    int statut = 0;
    struct rusage usage;
    while (wait4(programme, &statut, 0, &usage) < 0 && errno == EINTR) {
    }
    xcb_disconnect(x);
    const double processeur = (usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) * 1e3 +
                              (usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e3;
    printf("%.1f %.1f %.1f\n", carte, peinte, processeur);
    return WIFEXITED(statut) ? WEXITSTATUS(statut) : 3;
}
