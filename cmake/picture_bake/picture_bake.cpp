// Build tool: renders the game's SVG pictures (content/pictures/**.svg) with
// librsvg into PNG bytes and writes them as one C++ source the game links.
// A picture's name is its path below the pictures folder, without ".svg";
// its size is the SVG's own width and height in pixels. A root attribute
// data-border="L B R T" (pixels) marks a picture drawn nine-sliced.
//
//   picture_bake <pictures folder> <output .cpp> <svg>...

#include <cairo.h>
#include <librsvg/rsvg.h>

#include <cmath>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

namespace {

cairo_status_t append_bytes(void* closure, const unsigned char* data, unsigned int length) {
    auto* out = static_cast<std::vector<unsigned char>*>(closure);
    out->insert(out->end(), data, data + length);
    return CAIRO_STATUS_SUCCESS;
}

std::string escape(const std::string& s) {
    std::string out;
    for (char c : s) {
        if (c == '"' || c == '\\') out += '\\';
        out += c;
    }
    return out;
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 3) {
        std::cerr << "usage: picture_bake <pictures folder> <output.cpp> <svg>...\n";
        return 2;
    }
    std::string root = argv[1];
    if (!root.empty() && root.back() != '/') root += '/';
    std::ostringstream src;
    src << "// Made by the build from content/pictures: do not edit.\n"
        << "#include \"ui/images/BakedPictures.h\"\n\nnamespace {\n";
    std::ostringstream table;
    int count = 0;
    for (int i = 3; i < argc; ++i) {
        const std::string path = argv[i];
        if (path.compare(0, root.size(), root) != 0 || path.size() < root.size() + 5) {
            std::cerr << "picture_bake: " << path << " is not below " << root << "\n";
            return 1;
        }
        const std::string name = path.substr(root.size(), path.size() - root.size() - 4);
        std::ifstream in(path, std::ios::binary);
        std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        GError* error = nullptr;
        RsvgHandle* handle =
            rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(text.data()), text.size(), &error);
        if (!handle) {
            std::cerr << "picture_bake: " << path << ": " << (error ? error->message : "unreadable") << "\n";
            return 1;
        }
        gdouble w = 0, h = 0;
        if (!rsvg_handle_get_intrinsic_size_in_pixels(handle, &w, &h) || w < 1 || h < 1) {
            std::cerr << "picture_bake: " << path << " has no width and height in pixels\n";
            return 1;
        }
        const int width = static_cast<int>(std::lround(w)), height = static_cast<int>(std::lround(h));
        cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height);
        cairo_t* cr = cairo_create(surface);
        RsvgRectangle viewport{0, 0, static_cast<double>(width), static_cast<double>(height)};
        if (!rsvg_handle_render_document(handle, cr, &viewport, &error)) {
            std::cerr << "picture_bake: " << path << ": " << (error ? error->message : "cannot draw") << "\n";
            return 1;
        }
        cairo_destroy(cr);
        std::vector<unsigned char> png;
        cairo_surface_write_to_png_stream(surface, append_bytes, &png);
        cairo_surface_destroy(surface);
        g_object_unref(handle);

        int border[4] = {0, 0, 0, 0};
        std::smatch m;
        static const std::regex kBorder(R"re(data-border="\s*(\d+)\s+(\d+)\s+(\d+)\s+(\d+)\s*")re");
        if (std::regex_search(text, m, kBorder))
            for (int k = 0; k < 4; ++k) border[k] = std::stoi(m[k + 1].str());

        src << "const unsigned char kPng" << count << "[] = {";
        for (std::size_t b = 0; b < png.size(); ++b) {
            if (b % 24 == 0) src << "\n";
            src << static_cast<int>(png[b]) << ",";
        }
        src << "};\n";
        table << "    {\"" << escape(name) << "\", " << width << ", " << height << ", {" << border[0] << ", "
              << border[1] << ", " << border[2] << ", " << border[3] << "}, kPng" << count << ", sizeof(kPng"
              << count << ")},\n";
        ++count;
    }
    src << "const BakedPicture kTable[] = {\n" << table.str();
    if (count == 0) src << "    {\"\", 0, 0, {0, 0, 0, 0}, nullptr, 0},\n";
    src << "};\n} // namespace\n\n"
        << "std::span<const BakedPicture> baked_pictures() { return {kTable, " << count << "}; }\n";
    const std::string out_path = argv[2];
    const std::string tmp = out_path + ".tmp";
    {
        std::ofstream out(tmp, std::ios::binary);
        out << src.str();
        if (!out) {
            std::cerr << "picture_bake: cannot write " << out_path << "\n";
            return 1;
        }
    }
    std::rename(tmp.c_str(), out_path.c_str());
    return 0;
}
