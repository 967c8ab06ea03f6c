#pragma once
// libgerbv's file entries below its project API. libgerbv exports them from its shared library
// but leaves them out of its installed header, so they are declared here as its 2.9 sources
// define them. LayerFileOpen.cpp checks what gerb_fopen answers before relying on the layout.
#include <gerbv.h>

#include <cstdio>

extern "C" {

// A file as libgerbv's parsers read it: the FILE for its line-wise scans, the whole file mapped
// for the parsers, and the name its messages give.
struct gerb_file_t {
    FILE* fd;
    int fileno;
    char* data;
    int datalen;
    int ptr;
    char* filename;
};

gerb_file_t* gerb_fopen(const char* filename);
void gerb_fclose(gerb_file_t* fd);
gerbv_image_t* parse_gerb(gerb_file_t* fd, gchar* directoryPath);
// libgerbv's own test whether a file is RS-274-X, which reads the whole file line by line.
gboolean gerber_is_rs274x_p(gerb_file_t* fd, gboolean* returnFoundBinary);
}
