/* Asks the window of a running process to close the way a window manager does (a WM_DELETE_WINDOW
 * message), then waits until the process has ended and prints the milliseconds in between.
 * The process must be a child of the caller's shell: an ended child shows as a zombie until reaped.
 * Usage: close_window PID   (DISPLAY names the X server) */
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <dirent.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <time.h>
#include <unistd.h>

static double Now(void) {
    struct timespec t;
    clock_gettime(CLOCK_MONOTONIC, &t);
    return (double)t.tv_sec * 1000.0 + (double)t.tv_nsec / 1e6;
}

static long WindowPid(Display* display, Window window, Atom pidAtom) {
    Atom type;
    int format;
    unsigned long count, after;
    unsigned char* data = NULL;
    long pid = -1;
    if (XGetWindowProperty(display, window, pidAtom, 0, 1, False, XA_CARDINAL, &type, &format, &count, &after,
                           &data) == Success &&
        data != NULL && count == 1 && format == 32) {
        pid = (long)*(unsigned long*)data;
    }
    if (data != NULL) {
        XFree(data);
    }
    return pid;
}

/* True once the process is gone, or has ended and waits to be reaped: its main thread a zombie and
 * no other thread left (the last thread out frees the process's memory, and the main thread shows
 * as a zombie before that). */
static int Ended(long pid) {
    char path[64];
    snprintf(path, sizeof path, "/proc/%ld/stat", pid);
    FILE* file = fopen(path, "r");
    if (file == NULL) {
        return 1;
    }
    char text[512];
    size_t length = fread(text, 1, sizeof text - 1, file);
    fclose(file);
    text[length] = '\0';
    const char* close = strrchr(text, ')');
    if (close != NULL && close[1] != '\0' && close[2] != 'Z' && close[2] != 'X') {
        return 0;
    }
    snprintf(path, sizeof path, "/proc/%ld/task", pid);
    DIR* tasks = opendir(path);
    if (tasks == NULL) {
        return 1;
    }
    int threads = 0;
    for (struct dirent* entry; (entry = readdir(tasks)) != NULL;) {
        threads += entry->d_name[0] != '.';
    }
    closedir(tasks);
    return threads <= 1;
}

int main(int argc, char** argv) {
    if (argc != 2) {
        fprintf(stderr, "usage: close_window PID\n");
        return 2;
    }
    const long pid = strtol(argv[1], NULL, 10);
    Display* display = XOpenDisplay(NULL);
    if (display == NULL) {
        fprintf(stderr, "close_window: cannot open the display\n");
        return 1;
    }
    const Atom pidAtom = XInternAtom(display, "_NET_WM_PID", False);
    const Atom protocols = XInternAtom(display, "WM_PROTOCOLS", False);
    const Atom deleteWindow = XInternAtom(display, "WM_DELETE_WINDOW", False);

    Window root, parent, *children = NULL;
    unsigned int count = 0;
    Window target = 0;
    XQueryTree(display, DefaultRootWindow(display), &root, &parent, &children, &count);
    for (unsigned int i = 0; i < count && target == 0; ++i) {
        if (WindowPid(display, children[i], pidAtom) == pid) {
            target = children[i];
        }
    }
    if (children != NULL) {
        XFree(children);
    }
    if (target == 0) {
        fprintf(stderr, "close_window: no window of process %ld\n", pid);
        return 1;
    }

    XEvent event;
    memset(&event, 0, sizeof event);
    event.xclient.type = ClientMessage;
    event.xclient.window = target;
    event.xclient.message_type = protocols;
    event.xclient.format = 32;
    event.xclient.data.l[0] = (long)deleteWindow;
    event.xclient.data.l[1] = CurrentTime;
    const double start = Now();
    XSendEvent(display, target, False, NoEventMask, &event);
    XFlush(display);
    while (!Ended(pid)) {
        usleep(200);
        if (Now() - start > 10000.0) {
            fprintf(stderr, "close_window: process %ld still running after 10 s\n", pid);
            return 1;
        }
    }
    printf("%.1f\n", Now() - start);
    XCloseDisplay(display);
    return 0;
}
