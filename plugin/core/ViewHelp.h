// Help for the plug-in's tabbed views: the host sends a view WM_WINDOWHELP
// with a help command and a topic selector, and the view shows the topic
// from its own help file, which is the application's help file only for
// the call.
#pragma once

#include "platform/win/Types.h"

class CGenericPropertyView;

// The help context of a topic selector: 1 to 4 have their own, any other
// the general one.
int HelpContextForTopic(win::LPARAM topic);

// 1 when help was asked for; 0 without a help file name or an application.
win::LRESULT ShowViewHelp(const CGenericPropertyView& view, win::WPARAM helpCommand,
                          win::LPARAM topic);
