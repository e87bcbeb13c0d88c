// SPDX-FileCopyrightText: 2026 The Tarvik and Oculix developers
// SPDX-License-Identifier: MIT
#include "tarvik/shell/tarvik_app.h"

#include <QApplication>
#include <QEventLoop>
#include <QPageSetupDialog>
#include <QScreen>
#include <QStatusBar>
#include <QTimer>
#include <filesystem>
#include <utility>

#include "platform/core/application_ids.h"
#include "platform/core/cp1252.h"
#include "platform/core/file_io.h"
#include "platform/core/message_box.h"
#include "platform/core/profile.h"
#include "platform/core/shell_open_request.h"
#include "platform/core/status_note.h"
#include "platform/core/string_table.h"
#include "platform/qt/dialog_colours.h"
#include "platform/qt/document_watcher.h"
#include "platform/qt/icons_on_demand_style.h"
#include "platform/qt/passing_status_note.h"
#include "platform/qt/session_bus.h"
#include "platform/qt/qt_text.h"
#include "platform/qt/shared_printer.h"
#include "platform/qt/window_activation.h"
#include "platform/qt/window_placement.h"
#include "tarvik/model/app_profile.h"
#include "tarvik/model/app_settings.h"
#include "tarvik/model/list_versions.h"
#include "tarvik/model/low_resources.h"
#include "tarvik/model/most_recent_list.h"
#include "tarvik/model/tarvik_doc.h"
#include "tarvik/model/window_position.h"
#include "tarvik/resources/command_ids.h"
#include "tarvik/resources/resource_ids.h"
#include "tarvik/shell/application_dialogs.h"
#include "tarvik/shell/earlier_versions.h"
#include "tarvik/shell/help_requests.h"
#include "tarvik/shell/list_window.h"
#include "tarvik/shell/main_frame.h"
#include "tarvik/shell/shell_images.h"

namespace {
constexpr unsigned IDS_ALREADY_RUNNING = 3;
constexpr unsigned IDS_LOCK_UNUSABLE = 40;
constexpr unsigned IDS_SOCKET_UNUSABLE = 41;
constexpr unsigned IDS_PATH_TOO_LONG_TO_HAND_OVER = 42;
constexpr unsigned IDS_VERSION_NOT_KEPT = 60;
constexpr size_t kRecentFileCount = 4;
constexpr int kOutsideChangeNoteMs = 10000;
// A copy that relays the bus's calls waits this long for the first, and this long for more.
constexpr int kRelayFirstCallMs = 10000;
constexpr int kRelayQuietMs = 1000;
const char* const kSettings = "Settings";

// Each copy must arrive at the same two paths: the lock decides which one runs, and the socket
// carries requests to it.
QString LockPath() { return platform::RuntimeFilePath(QStringLiteral("tarvik.lock")); }
QString SocketPath() { return platform::RuntimeFilePath(QStringLiteral("tarvik.socket")); }
std::string ForDisplay(const std::string& utf8) { return platform::Utf8ToCp1252ForDisplay(utf8); }

// A folder that a sync program keeps for a task list: it holds task files, or at least the
// list's name (a list with no tasks yet).
bool IsTaskFolder(const std::string& path) {
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(path, error)) {
        const std::string name = entry.path().filename().string();
        if (name == "displayname" || (name.size() > 4 && name.ends_with(".ics"))) return true;
    }
    return false;
}

enum class HandOverResult { Delivered, Refused, NoCopy };

// Sends an absolute path to the running copy. It takes only what it can parse; what it would
// drop is refused here, aloud.
HandOverResult HandOver(const std::string& path) {
    const std::string request = platform::FormatOpenRequest(path);
    if (!platform::ParseOpenRequest(request)) {
        platform::ShowMessage(IDS_PATH_TOO_LONG_TO_HAND_OVER);
        return HandOverResult::Refused;
    }
    return platform::SendInstanceRequest(SocketPath(), request) ? HandOverResult::Delivered : HandOverResult::NoCopy;
}

// Asks the running copy to come forward, with the desktop's token when there is one; a token it
// would refuse is left out rather than lose the request.
bool SendActivation(const std::string& token) {
    const std::string request = platform::FormatActivateRequest(token);
    return platform::SendInstanceRequest(SocketPath(), platform::ParseActivateRequest(request) ? request : std::string());
}

// The size the window gets when no position was saved: two thirds of the screen, centred.
QRect DefaultGeometry() {
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    // An available area of 1920 x 1080 at the origin gives a window of 1280 x 720 with its corner
    // at 320, 180.
    QRect rect(0, 0, screen.width() * 2 / 3, screen.height() * 2 / 3);
    rect.moveCenter(screen.center());
    return rect;
}
}  // namespace

CTarvikApp::CTarvikApp(tarvik::StartRequest request, std::string activationToken)
    : m_request(std::move(request)),
      m_activationToken(std::move(activationToken)),
      m_recentFiles("Recent File List", kRecentFileCount),
      m_instanceLock(LockPath()),
      m_bAwaitingDesktop(m_request.kind == tarvik::StartRequest::ShellOpen && m_request.path.empty()) {}

CTarvikApp::~CTarvikApp() {
    // The help handler captures this object and the dialog service points at m_fileDialogs, so
    // both are withdrawn before what they refer to is destroyed.
    tarvik::SetHelpHandler({});
    platform::SetFileDialogService(nullptr);
    // The windows go before the documents their views show.
    m_pMainFrame.reset();
    m_pDocTemplate.reset();
}

bool CTarvikApp::InitInstance() {
    QApplication::setStyle(new platform::IconsOnDemandStyle(QApplication::style()->name()));
    // Every window shows the program's icon unless it has its own, as the list windows do.
    QApplication::setWindowIcon(tarvik::ProgramIcon(std::to_string(IDR_MAINFRAME)));
    // Dialogs and message boxes on the classic grey with black text.
    platform::SetDialogBkColor(QColor(192, 192, 192), QColor(0, 0, 0));

    const std::string ini = TarvikProfilePath();
    m_recentFiles.ReadList(ini);
    platform::PreviewPageCount() = platform::GetProfileInt(ini, kSettings, "PreviewPages", 0);

    m_pDocTemplate = tarvik::CreateListTemplate();
    m_pDocTemplate->SetRecentFileList(&m_recentFiles);

    m_pMainFrame = std::make_unique<CMainFrame>();
    if (!m_pMainFrame->LoadFrame()) return false;
    m_pMainFrame->setGeometry(DefaultGeometry());

    switch (m_instanceLock.TryLock()) {
        case platform::InstanceLock::Acquired:
            break;
        case platform::InstanceLock::HeldByAnother:
            DeferToRunningCopy();
            m_pMainFrame.reset();
            return false;
        case platform::InstanceLock::Unusable:
            // Running without the lock could start a second copy over the same lists.
            platform::ShowMessageText(platform::FormatString(IDS_LOCK_UNUSABLE, ForDisplay(m_instanceLock.Path().toStdString()),
                                                             ForDisplay(m_instanceLock.Reason())),
                                      platform::MessageButtons::Ok, platform::MessageIcon::Stop, IDS_LOCK_UNUSABLE);
            m_pMainFrame.reset();
            return false;
    }

    // Listening starts before the about box, so that a file handed over while it is up (two files
    // opened at once) is not refused; it waits until the first list is open. The desktop's
    // requests by D-Bus, which started this copy to deliver them, wait the same way.
    connect(&m_instanceServer, &platform::InstanceServer::OpenRequested, this, &CTarvikApp::OnOpenRequest);
    connect(&m_instanceServer, &platform::InstanceServer::ActivateRequested, this, &CTarvikApp::BringToFront);
    if (!m_instanceServer.Listen(SocketPath()))
        platform::ShowMessageText(platform::FormatString(IDS_SOCKET_UNUSABLE, ForDisplay(SocketPath().toStdString())),
                                  platform::MessageButtons::Ok, platform::MessageIcon::Exclamation, IDS_SOCKET_UNUSABLE);
    connect(&m_bus, &platform::ApplicationBus::OpenRequested, this, &CTarvikApp::OnOpenRequest);
    connect(&m_bus, &platform::ApplicationBus::ActivateRequested, this, &CTarvikApp::OnDesktopActivate);
    connect(&m_bus, &platform::ApplicationBus::ShowDueRequested, this, &CTarvikApp::OnShowDueRequest);
    m_bus.Register(QStringLiteral(TARVIK_APP_ID));

    ShowAboutBox();

    m_pMainWnd = m_pMainFrame.get();
    m_pMainWnd->SetDocTemplate(m_pDocTemplate.get());
    m_pMainWnd->SetRecentFileList(&m_recentFiles);
    // Lists that another program changes follow it; what was done shows in the status bar.
    auto* watcher = new platform::DocumentWatcher(*m_pDocTemplate);
    auto* note = new platform::PassingStatusNote(*m_pMainWnd->statusBar(), kOutsideChangeNoteMs);
    connect(watcher, &platform::DocumentWatcher::StatusMessage, note, &platform::PassingStatusNote::Show);
    // Lists remind of what is due from here on, after the about box, as they open or are read again.
    m_reminders = new tarvik::ListReminders(*m_pDocTemplate, m_notifications);
    connect(watcher, &platform::DocumentWatcher::DocumentReloaded, m_reminders,
            [this](platform::Document& document) { m_reminders->RemindSoon(document); });
    connect(m_reminders, &tarvik::ListReminders::ShowDueRequested, this, &CTarvikApp::OnShowDueRequest);
    platform::SetStatusNoteReceiver([note](const std::string& text) { note->Show(platform::ToQString(text)); });
    StartKeepingVersions("Tarvik", [](const std::string& path, const std::string& reason) {
        platform::ShowStatusNote(platform::FormatString(IDS_VERSION_NOT_KEPT, ForDisplay(path), reason));
    });
    m_pMainWnd->SetApplicationTarget(this);
    m_fileDialogs = std::make_unique<platform::QtFileDialogs>(m_pMainWnd, [this] {
        const platform::Document* active = m_pMainWnd->GetActiveDocument();
        return active ? active->GetPathName() : std::string();
    });
    platform::SetFileDialogService(m_fileDialogs.get());
    connect(m_pMainWnd, &platform::MdiFrame::HelpTopicRequested, this, [this](const QString& topic) {
        m_help.ShowTopic(topic);
    });
    tarvik::SetHelpHandler([this](const std::string& topic) { m_help.ShowTopic(QString::fromStdString(topic)); });

    LoadSettings();
    const QRect current = m_pMainWnd->geometry();
    const WindowRect restored =
        RestoreWindowPosition({current.left(), current.top(), current.left() + current.width(), current.top() + current.height()});
    const QSize size(restored.right - restored.left, restored.bottom - restored.top);
    if (platform::CanPlaceWindows())
        m_pMainWnd->setGeometry(QRect(QPoint(restored.left, restored.top), size));
    else
        m_pMainWnd->resize(size);

    m_pMainWnd->show();
    m_pMainWnd->UpdateCommandUI();

    OpenFirstList();
    m_requests.Start();
    return true;
}

void CTarvikApp::OnOpenRequest(const std::string& path) {
    m_bAwaitingDesktop = false;
    // The same file asked for again before it opened opens once, and fails with one message.
    if (!m_waitingOpens.insert(path).second) return;
    m_requests.Push([this, path] {
        m_waitingOpens.erase(path);
        OpenHandedOverFile(path);
    });
}

void CTarvikApp::OnShowDueRequest(const std::string& path) {
    m_bAwaitingDesktop = false;
    m_requests.Push([this, path] { ShowDueItems(path); });
}

void CTarvikApp::ShowDueItems(const std::string& path) {
    if (platform::Document* document = OpenHandedOverFile(path))
        tarvik::MakeFirstDueItemCurrent(static_cast<CTarvikDoc&>(*document));
}

void CTarvikApp::OnDesktopActivate(const std::string& token) {
    m_requests.Push([this, token] {
        // The bus starts Tarvik with "-e" and then says what it wants: a start from the menu opens
        // what a start without arguments opens.
        if (std::exchange(m_bAwaitingDesktop, false)) OpenMostRecentList();
        BringToFront(token);
    });
}

void CTarvikApp::DeferToRunningCopy() {
    if (m_bAwaitingDesktop && platform::StartedByBus() && RelayDesktopCalls()) return;
    const bool handsOver = m_request.kind == tarvik::StartRequest::ShellOpen || m_request.kind == tarvik::StartRequest::DesktopLaunch;
    if (handsOver && !m_request.path.empty()) {
        const HandOverResult result = HandOver(platform::AbsolutePath(m_request.path));
        // The file's window came forward; with the token it may also take the focus.
        if (result == HandOverResult::Delivered && !m_activationToken.empty())
            SendActivation(m_activationToken);
        if (result != HandOverResult::NoCopy) return;
    }
    // A start from the desktop menu only asks to see Tarvik, and the running copy is that.
    const bool quiet = m_request.kind == tarvik::StartRequest::DesktopLaunch && m_request.path.empty();
    if (!quiet) platform::ShowMessage(IDS_ALREADY_RUNNING, platform::MessageButtons::Ok, platform::MessageIcon::None);
    SendActivation(m_activationToken);
}

bool CTarvikApp::RelayDesktopCalls() {
    if (!m_bus.Register(QStringLiteral(TARVIK_APP_ID))) return false;
    QEventLoop loop;
    QTimer quiet;  // the relay ends once no call came for a while
    quiet.setSingleShot(true);
    connect(&quiet, &QTimer::timeout, &loop, &QEventLoop::quit);
    bool delivered = true;
    const auto handOver = [&](const std::string& path) {
        delivered = HandOver(path) != HandOverResult::NoCopy && delivered;
        quiet.start(kRelayQuietMs);
    };
    // A reminder's list reaches the running copy as a file to open: the socket carries nothing more.
    connect(&m_bus, &platform::ApplicationBus::OpenRequested, &loop, handOver);
    connect(&m_bus, &platform::ApplicationBus::ShowDueRequested, &loop, handOver);
    connect(&m_bus, &platform::ApplicationBus::ActivateRequested, &loop, [&](const std::string& token) {
        delivered = SendActivation(token) && delivered;
        quiet.start(kRelayQuietMs);
    });
    quiet.start(kRelayFirstCallMs);
    loop.exec();
    if (!delivered) platform::ShowMessage(IDS_ALREADY_RUNNING, platform::MessageButtons::Ok, platform::MessageIcon::None);
    return true;
}

void CTarvikApp::OpenFirstList() {
    switch (m_request.kind) {
        case tarvik::StartRequest::OpenMostRecent:
            OpenMostRecentList();
            return;
        case tarvik::StartRequest::DesktopLaunch:
            if (m_request.path.empty()) OpenMostRecentList();
            else OpenHandedOverFile(platform::AbsolutePath(m_request.path));
            return;
        case tarvik::StartRequest::ShellOpen:
            // With no path nothing opens yet; the request that follows over the bus decides.
            if (!m_request.path.empty()) OpenHandedOverFile(platform::AbsolutePath(m_request.path));
            return;
        case tarvik::StartRequest::OpenPath:
            // A path given this way goes to the template as it stands, without the regular-file
            // check of OpenHandedOverFile.
            m_pDocTemplate->OpenDocumentFile(m_request.path);
            return;
        case tarvik::StartRequest::PrintVersion:
        case tarvik::StartRequest::PrintHelp:
            return;
    }
}

void CTarvikApp::OpenMostRecentList() {
    const std::string path = GetMostRecentList();
    if (path.empty()) {
        OnFileNew();
        return;
    }
    // A remembered list that fails to open is not replaced by a new one.
    if (!m_pDocTemplate->OpenDocumentFile(path)) return;
    bool maximized = false;
    if (QMdiSubWindow* active = m_pMainWnd->MDIGetActive(&maximized); active && !maximized) active->showMaximized();
}

platform::Document* CTarvikApp::OpenHandedOverFile(const std::string& path) {
    BringToFront();
    std::error_code error;
    const auto status = std::filesystem::status(path, error);
    // A task folder is a list too; any other folder, a device or a pipe is never opened.
    if (std::filesystem::exists(status) && !std::filesystem::is_regular_file(status) &&
        !(std::filesystem::is_directory(status) && IsTaskFolder(path)))
        return nullptr;
    return m_pDocTemplate->OpenDocumentFile(path);
}

void CTarvikApp::BringToFront(const std::string& token) {
    if (!m_pMainWnd) return;
    // Restored to what it was before it was minimized, maximized included.
    if (m_pMainWnd->isMinimized()) m_pMainWnd->setWindowState(m_pMainWnd->windowState() & ~Qt::WindowMinimized);
    platform::ActivateWindow(*m_pMainWnd, token);
}

bool CTarvikApp::OnIdle(long) {
    if (m_pMainWnd) m_pMainWnd->UpdateCommandUI();
    CheckLowResources(false);
    ThinKeptVersions();
    return false;
}

int CTarvikApp::ExitInstance() {
    SaveSettings();
    const std::string ini = TarvikProfilePath();
    m_recentFiles.WriteList(ini);
    if (const int pages = platform::PreviewPageCount(); pages != 0)
        platform::WriteProfileInt(ini, kSettings, "PreviewPages", pages);
    return 0;
}

// The qualifier is needed: without it the member would call itself without end.
void CTarvikApp::ShowAboutBox() { tarvik::ShowAboutBox(); }

void CTarvikApp::EditPreferences() { tarvik::EditPreferences(AppSettings()); }

const platform::CommandMap* CTarvikApp::GetCommandMap() const {
    using M = platform::CommandsOf<CTarvikApp>;
    static const platform::CommandMap map{
        M::Command<&CTarvikApp::ShowAboutBox>(ID_APP_ABOUT),
        M::Command<&CTarvikApp::EditPreferences>(ID_EDIT_PREFERENCES),
        M::Command<&CTarvikApp::OnFileNew>(ID_FILE_NEW),
        M::Command<&CTarvikApp::OnFileOpen>(ID_FILE_OPEN),
        M::Command<&CTarvikApp::OnFileOpenFolder>(ID_FILE_OPEN_FOLDER),
        M::Command<&CTarvikApp::OnFileEarlierVersions>(ID_FILE_EARLIER_VERSIONS),
        M::Update<&CTarvikApp::OnUpdateFileEarlierVersions>(ID_FILE_EARLIER_VERSIONS),
        M::Command<&CTarvikApp::OnFilePrintSetup>(ID_FILE_PRINT_SETUP),
        M::Command<&CTarvikApp::OnHelpIndex>(ID_HELP_INDEX),
        M::Command<&CTarvikApp::OnHelpUsing>(ID_HELP_USING),
        M::Command<&CTarvikApp::OnHelp>(ID_HELP),
        M::Command<&CTarvikApp::OnContextHelp>(ID_CONTEXT_HELP),
        M::Command<&CTarvikApp::OnHelpIndex>(ID_DEFAULT_HELP),
    };
    return &map;
}

void CTarvikApp::OnFileNew() { m_pDocTemplate->OpenNewDocument(); }

void CTarvikApp::OnFileOpen() {
    platform::FileDialogService* dialogs = platform::GetFileDialogService();
    // Without an installed service the path is empty, just as when the service returns none, and
    // nothing opens.
    if (auto path = dialogs ? dialogs->AskOpenPath(m_pDocTemplate->Filter()) : std::nullopt)
        m_pDocTemplate->OpenDocumentFile(*path);
}

void CTarvikApp::OnFileOpenFolder() {
    platform::FileDialogService* dialogs = platform::GetFileDialogService();
    if (auto path = dialogs ? dialogs->AskFolderPath("Open Task Folder") : std::nullopt)
        m_pDocTemplate->OpenDocumentFile(*path);
}

namespace {
// Versions belong to a file: an untitled list has none yet.
CTarvikDoc* ListWithFile(const platform::MdiFrame* frame) {
    auto* doc = frame ? dynamic_cast<CTarvikDoc*>(frame->GetActiveDocument()) : nullptr;
    return doc && !doc->GetPathName().empty() ? doc : nullptr;
}
}  // namespace

void CTarvikApp::OnFileEarlierVersions() {
    if (CTarvikDoc* doc = ListWithFile(m_pMainWnd)) tarvik::ShowEarlierVersions(*doc, *m_pDocTemplate, m_pMainWnd);
}

void CTarvikApp::OnUpdateFileEarlierVersions(platform::CmdUI& ui) { ui.Enable(ListWithFile(m_pMainWnd) != nullptr); }

void CTarvikApp::OnFilePrintSetup() {
    // The dialog works on the shared printer itself, so accepted settings outlast the dialog.
    QPageSetupDialog dialog(&platform::SharedPrinter(), m_pMainWnd);
    dialog.exec();
}

void CTarvikApp::OnHelpIndex() { m_help.ShowTopic(QStringLiteral("index")); }

void CTarvikApp::OnHelpUsing() { m_help.ShowTopic(QStringLiteral("using_help")); }

void CTarvikApp::OnHelp() {
    const QString topic = platform::ContextHelpMode::TopicOfWidget(QApplication::focusWidget());
    // A focused widget without a topic of its own leads to the index page.
    m_help.ShowTopic(topic.isEmpty() ? QStringLiteral("index") : topic);
}

// InitInstance sets m_pMainWnd before it makes this object the frame's command target; keep that
// order, as the pointer is not checked here.
void CTarvikApp::OnContextHelp() { m_pMainWnd->ContextHelp().Enter(); }
