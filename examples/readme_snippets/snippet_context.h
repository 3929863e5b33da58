// What the README's snippets take as given: the standard library, the
// app's key and the signed-in user's access token, the app's own screen,
// and a completion for the chat and tab pickers. Declared only: the
// snippets are compiled, never linked or run.
#ifndef EXAMPLES_README_SNIPPETS_SNIPPET_CONTEXT_H_
#define EXAMPLES_README_SNIPPETS_SNIPPET_CONTEXT_H_

#include <iostream>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "friend/api/picker_completion.h"
#include "platform/uikit/view_controller.h"

extern const std::string appKey;
extern const std::string token;
extern const std::shared_ptr<uikit::UIViewController> appScreen;
extern const quoba::dudaruv::ChatPickerCompletion chatPickerCompletion;

#endif  // EXAMPLES_README_SNIPPETS_SNIPPET_CONTEXT_H_
