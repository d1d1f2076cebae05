#pragma once
// A native file dialog in a process of its own: a node that looks at it once
// a frame and reports the answer through a signal, so no frame waits for the
// player. It frees itself once it has answered.

#include <string>
#include <vector>

#include "engine/core/node.h"
#include "engine/core/signal.h"
#include "engine/platform/file_dialog_request.h"
#include "engine/platform/subprocess.h"

namespace engine {

class NativeFileDialog : public Node {
  public:
    // `argv` as `file_dialog_arguments` gives it.
    explicit NativeFileDialog(std::vector<std::string> argv);

    // False (and a log line) when the tool cannot start: then no signal comes,
    // and the caller shows its in-game dialog instead.
    bool open();
    bool is_open() const { return process_.running(); }

    Signal<const std::string&> path_chosen;
    // The player cancelled.
    Signal<> cancelled;
    // The tool ended with an error, or said it chose without naming a path.
    Signal<> failed;

  protected:
    void ready() override;
    void process(double dt) override;
    void exit_tree() override;

  private:
    void finish();

    std::vector<std::string> argv_;
    Subprocess process_;
    bool answered_ = false;
};

}  // namespace engine
