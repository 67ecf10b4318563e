/* Counts the top-level windows created on the X server while a command runs for a few seconds:
 * a window made and thrown away at start shows as one more.
 * Usage: count_windows SECONDS COMMAND [ARGS...]   (DISPLAY names the X server) */
#include <X11/Xlib.h>
#include <signal.h>
#include <stdio.h>
#include <stdlib.h>
#include <sys/select.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

int main(int argc, char** argv) {
    if (argc < 3) {
        fprintf(stderr, "usage: count_windows SECONDS COMMAND [ARGS...]\n");
        return 2;
    }
    const double seconds = atof(argv[1]);
    Display* display = XOpenDisplay(NULL);
    if (display == NULL) {
        fprintf(stderr, "count_windows: cannot open the display\n");
        return 1;
    }
    XSelectInput(display, DefaultRootWindow(display), SubstructureNotifyMask);
    XSync(display, False);
    const pid_t child = fork();
    if (child == 0) {
        execvp(argv[2], argv + 2);
        _exit(127);
    }
    int created = 0;
    struct timespec start, now;
    clock_gettime(CLOCK_MONOTONIC, &start);
    for (;;) {
        clock_gettime(CLOCK_MONOTONIC, &now);
        const double left = seconds - (double)(now.tv_sec - start.tv_sec) - (double)(now.tv_nsec - start.tv_nsec) / 1e9;
        if (left <= 0) break;
        while (XPending(display) > 0) {
            XEvent event;
            XNextEvent(display, &event);
            created += event.type == CreateNotify;
        }
        fd_set fds;
        FD_ZERO(&fds);
        FD_SET(ConnectionNumber(display), &fds);
        struct timeval wait = {0, 50000};
        select(ConnectionNumber(display) + 1, &fds, NULL, NULL, &wait);
    }
    kill(child, SIGTERM);
    waitpid(child, NULL, 0);
    printf("%d\n", created);
    XCloseDisplay(display);
    return 0;
}
