// The window backend: see window_runtime.h. The only code of the game that
// talks to freeglut, GLEW, OpenGL and Xlib.
#include "screen/window_runtime.h"

#include <GL/glew.h>
// GLEW first: it must come before any other GL header.
#include <GL/freeglut.h>
#include <X11/Xlib.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <memory>
#include <string>

#include "screen/palette.h"
#include "screen/window_keys.h"

namespace marv {

namespace {

// How often the main thread looks for the game's requests and a new page:
// about once a frame of a 60 Hz screen.
constexpr unsigned kTickMilliseconds = 16;
// How long a closed window waits for the game to stop before ending the
// process regardless.
constexpr auto kCloseGrace = std::chrono::milliseconds(1500);

// The page lives in the corner of a power-of-two texture, which every GL
// version can hold.
constexpr int kTextureWidth = 1024;
constexpr int kTextureHeight = 512;
static_assert(kTextureWidth >= kPageWidth && kTextureHeight >= kPageHeight);

// The special keys of window_keys.h are freeglut's.
static_assert(kSpecialKeys[0].windowKey == GLUT_KEY_F1 && kSpecialKeys[9].windowKey == GLUT_KEY_F10);
static_assert(kSpecialKeys[10].windowKey == GLUT_KEY_F11 && kSpecialKeys[11].windowKey == GLUT_KEY_F12);
static_assert(kSpecialKeys[12].windowKey == GLUT_KEY_LEFT && kSpecialKeys[13].windowKey == GLUT_KEY_UP);
static_assert(kSpecialKeys[14].windowKey == GLUT_KEY_RIGHT && kSpecialKeys[15].windowKey == GLUT_KEY_DOWN);
static_assert(kSpecialKeys[16].windowKey == GLUT_KEY_PAGE_UP && kSpecialKeys[17].windowKey == GLUT_KEY_PAGE_DOWN);
static_assert(kSpecialKeys[18].windowKey == GLUT_KEY_HOME && kSpecialKeys[19].windowKey == GLUT_KEY_END);
static_assert(kSpecialKeys[20].windowKey == GLUT_KEY_INSERT && kWindowDeleteKey == GLUT_KEY_DELETE);

// The runtime that owns the current window, set when the window is made.
WindowRuntime* current() {
  if (glutGetWindow() == 0) return nullptr;
  return static_cast<WindowRuntime*>(glutGetWindowData());
}

void onTick(int) {
  if (WindowRuntime* rt = current()) rt->tick();
}
void onDisplay() {
  if (WindowRuntime* rt = current()) rt->display();
}
void onReshape(int width, int height) {
  if (WindowRuntime* rt = current()) rt->reshape(width, height);
}
void onCharacter(unsigned char character, int, int) {
  if (WindowRuntime* rt = current()) rt->keys().push(keyFromCharacter(character));
}
void onSpecialKey(int windowKey, int, int) {
  WindowRuntime* rt = current();
  if (!rt) return;
  if (auto key = keyFromSpecial(windowKey)) rt->keys().push(std::move(*key));
}
void onClose() {
  if (WindowRuntime* rt = current()) rt->endProcess();
}

// A connection to the X display, held while freeglut opens its own: a
// server whose last client leaves resets itself and refuses connections
// meanwhile.
struct DisplayCloser {
  void operator()(Display* display) const { XCloseDisplay(display); }
};
using DisplayConnection = std::unique_ptr<Display, DisplayCloser>;

// A connection to the X display; if there is none, says so in one line.
DisplayConnection connectToDisplay() {
  const char* name = std::getenv("DISPLAY");
  if (name == nullptr || *name == '\0') {
    std::cerr << kDefaultProgramName << ": no display: DISPLAY is not set; the game needs an X display" << std::endl;
    return nullptr;
  }
  DisplayConnection display(XOpenDisplay(nullptr));
  if (!display) {
    std::cerr << kDefaultProgramName << ": cannot open the X display \"" << name << "\"; the game needs an X display"
              << std::endl;
  }
  return display;
}

}  // namespace

WindowRuntime::WindowRuntime() : rgb_(static_cast<std::size_t>(kPageWidth) * kPageHeight * 3) {}

int WindowRuntime::run(GameBody game) {
  {
    const DisplayConnection display = connectToDisplay();
    if (!display || !openWindow()) return 1;
  }
  startGame(std::move(game));
  glutMainLoop();
  endProcess();
}

// The process ends here, from inside freeglut's loop, rather than after it:
// leaving the loop tears the GL driver down and unloads it, which helps
// nobody at the end of a process.
void WindowRuntime::endProcess() {
  endGame();
  if (!joinGame(kCloseGrace)) {
    // The game is not waiting for a key (an error dialog, say): end here.
    std::cout.flush();
    std::cerr.flush();
    ::_exit(0);
  }
  std::exit(endStatus().value_or(0));
}

bool WindowRuntime::openWindow() {
  // The game takes no command-line options: freeglut sees none either.
  int argc = 1;
  std::string name(kDefaultProgramName);
  char* argv[] = {name.data(), nullptr};
  glutInit(&argc, argv);
  glutSetOption(GLUT_ACTION_ON_WINDOW_CLOSE, GLUT_ACTION_GLUTMAINLOOP_RETURNS);
  glutInitDisplayMode(GLUT_RGB | GLUT_DOUBLE);
  glutInitWindowPosition(0, 0);
  glutInitWindowSize(kPageWidth, kPageHeight);
  glutCreateWindow("");

  const GLenum glew = glewInit();
  if (glew != GLEW_OK) {
    std::cerr << kDefaultProgramName << ": cannot load OpenGL: " << glewGetErrorString(glew) << std::endl;
    return false;
  }

  glGenTextures(1, &texture_);
  glBindTexture(GL_TEXTURE_2D, texture_);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGB8, kTextureWidth, kTextureHeight, 0, GL_RGB, GL_UNSIGNED_BYTE, nullptr);
  glTexEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, GL_REPLACE);
  glEnable(GL_TEXTURE_2D);
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  uploadPage();

  glutSetWindowData(this);
  glutDisplayFunc(onDisplay);
  glutReshapeFunc(onReshape);
  glutKeyboardFunc(onCharacter);
  glutSpecialFunc(onSpecialKey);
  glutCloseFunc(onClose);
  glutTimerFunc(kTickMilliseconds, onTick, 0);
  return true;
}

void WindowRuntime::tick() {
  const WindowRequests requests = takeWindowRequests();
  if (requests.title) glutSetWindowTitle(requests.title->c_str());
  if (requests.fullScreen) glutFullScreen();
  if (endStatus()) endProcess();
  if (copyPageIfChanged(shown_, shownVersion_)) {
    uploadPage();
    glutPostRedisplay();
  }
  glutTimerFunc(kTickMilliseconds, onTick, 0);
}

void WindowRuntime::uploadPage() {
  std::size_t out = 0;
  for (const std::uint8_t index : shown_) {
    const Rgb colour = kVgaPalette[index & 0x0F];
    rgb_[out++] = colour.r;
    rgb_[out++] = colour.g;
    rgb_[out++] = colour.b;
  }
  glBindTexture(GL_TEXTURE_2D, texture_);
  glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, kPageWidth, kPageHeight, GL_RGB, GL_UNSIGNED_BYTE, rgb_.data());
}

void WindowRuntime::display() {
  constexpr float right = static_cast<float>(kPageWidth) / kTextureWidth;
  constexpr float bottom = static_cast<float>(kPageHeight) / kTextureHeight;
  glBindTexture(GL_TEXTURE_2D, texture_);
  glBegin(GL_QUADS);
  glTexCoord2f(0.0f, 0.0f);
  glVertex2f(-1.0f, 1.0f);
  glTexCoord2f(right, 0.0f);
  glVertex2f(1.0f, 1.0f);
  glTexCoord2f(right, bottom);
  glVertex2f(1.0f, -1.0f);
  glTexCoord2f(0.0f, bottom);
  glVertex2f(-1.0f, -1.0f);
  glEnd();
  glutSwapBuffers();
}

void WindowRuntime::reshape(int width, int height) { glViewport(0, 0, width, height); }

}  // namespace marv
