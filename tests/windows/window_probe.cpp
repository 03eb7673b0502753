// SPDX-License-Identifier: MIT
// What Windows itself knows about a top-level window and the clipboard, for the end-to-end test
// under Wine, where the window is drawn inside Wine's desktop and no X tool can see it.
//
//   window_probe window TITLE   one line of key=value: the window's frame and client rectangles
//                               in screen pixels, its caption, frame styles, whether it is
//                               maximised or minimised, and where its caption buttons are
//   window_probe clipboard      the clipboard's text
//
// Exit code 1 when there is no such window or no text, 2 for a wrong command line.
#include <fcntl.h>
#include <io.h>
#include <windows.h>

#include <cstdio>
#include <cstring>
#include <string>

namespace {

std::string utf8(const wchar_t* text) {
    const int size = WideCharToMultiByte(CP_UTF8, 0, text, -1, nullptr, 0, nullptr, nullptr);
    std::string out(static_cast<std::size_t>(size > 0 ? size - 1 : 0), '\0');
    if (size > 1) {
        WideCharToMultiByte(CP_UTF8, 0, text, -1, out.data(), size, nullptr, nullptr);
    }
    return out;
}

std::wstring wide(const char* text) {
    const int size = MultiByteToWideChar(CP_UTF8, 0, text, -1, nullptr, 0);
    std::wstring out(static_cast<std::size_t>(size > 0 ? size - 1 : 0), L'\0');
    if (size > 1) {
        MultiByteToWideChar(CP_UTF8, 0, text, -1, out.data(), size);
    }
    return out;
}

// The centre of the caption button answering `hit` (HTCLOSE, ...), found by asking the window
// along the caption's middle from the right, as the mouse would: -1,-1 when there is none.
POINT captionButton(HWND window, const RECT& frame, DWORD_PTR hit) {
    const int y = frame.top + GetSystemMetrics(SM_CYFRAME) + GetSystemMetrics(SM_CYCAPTION) / 2;
    int first = -1;
    int last = -1;
    for (int x = frame.right - 1; x > frame.left; --x) {
        // A window still starting up may not answer yet; then there is no button so far.
        DWORD_PTR answer = HTNOWHERE;
        if (SendMessageTimeoutW(window, WM_NCHITTEST, 0, MAKELPARAM(x, y), SMTO_ABORTIFHUNG, 1000,
                                &answer) == 0) {
            return POINT{-1, -1};
        }
        if (answer == hit) {
            last = last < 0 ? x : last;
            first = x;
        } else if (last >= 0) {
            break;
        }
    }
    return last < 0 ? POINT{-1, -1} : POINT{(first + last) / 2, y};
}

int window(const char* title) {
    const HWND found = FindWindowW(nullptr, wide(title).c_str());
    if (found == nullptr) {
        return 1;
    }
    RECT frame{};
    GetWindowRect(found, &frame);
    RECT client{};
    GetClientRect(found, &client);
    POINT origin{0, 0};
    ClientToScreen(found, &origin);
    wchar_t caption[256] = {};
    InternalGetWindowText(found, caption, 256);  // never waits for the window's thread
    const auto style = static_cast<DWORD>(GetWindowLongPtrW(found, GWL_STYLE));
    const POINT close = captionButton(found, frame, HTCLOSE);
    const POINT maximise = captionButton(found, frame, HTMAXBUTTON);
    const POINT minimise = captionButton(found, frame, HTMINBUTTON);
    std::printf(
        "frame=%ld,%ld,%ld,%ld client=%ld,%ld,%ld,%ld caption=%s caption_style=%d sysmenu=%d "
        "sizable=%d maximised=%d minimised=%d close=%ld,%ld maximise=%ld,%ld "
        "minimise=%ld,%ld\n",
        frame.left, frame.top, frame.right - frame.left, frame.bottom - frame.top, origin.x,
        origin.y, client.right, client.bottom, utf8(caption).c_str(),
        (style & WS_CAPTION) == WS_CAPTION ? 1 : 0, (style & WS_SYSMENU) != 0 ? 1 : 0,
        (style & WS_THICKFRAME) != 0 ? 1 : 0, IsZoomed(found) ? 1 : 0, IsIconic(found) ? 1 : 0,
        close.x, close.y, maximise.x, maximise.y, minimise.x, minimise.y);
    return 0;
}

int clipboard() {
    if (!OpenClipboard(nullptr)) {
        return 1;
    }
    int status = 1;
    if (const HANDLE data = GetClipboardData(CF_UNICODETEXT); data != nullptr) {
        if (const auto* text = static_cast<const wchar_t*>(GlobalLock(data)); text != nullptr) {
            const std::string out = utf8(text);
            // As it is: text mode would turn the clipboard's CR LF into CR CR LF.
            _setmode(_fileno(stdout), _O_BINARY);
            std::fwrite(out.data(), 1, out.size(), stdout);
            GlobalUnlock(data);
            status = 0;
        }
    }
    CloseClipboard();
    return status;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc == 3 && std::strcmp(argv[1], "window") == 0) {
        return window(argv[2]);
    }
    if (argc == 2 && std::strcmp(argv[1], "clipboard") == 0) {
        return clipboard();
    }
    std::fprintf(stderr, "usage: window_probe window TITLE | window_probe clipboard\n");
    return 2;
}
