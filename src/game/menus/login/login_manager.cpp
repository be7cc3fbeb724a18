#include "core/save/save_load_manager.h"
#include "engine/animation/animator.h"
#include "engine/base/function_ref.h"
#include "engine/scene/frame.h"
#include "engine/scene/scene.h"
#include "engine/ui/input_field.h"
#include "game/menus/flow/fader.h"
#include "game/menus/login/accounts.h"

namespace quorvel {
namespace {

// The red and green of the interface's theme.
constexpr Color kRed{0.898f, 0.337f, 0.306f, 1};
constexpr Color kGreen{0.373f, 0.812f, 0.502f, 1};
constexpr std::string_view kIncorrect = "Incorrect Details!";

Handle<Text> FindText(std::string_view name) {
  const Handle<GameObject> object = FindObject(name, Inactive::Include);
  return object ? object->GetComponent<Text>() : nullptr;
}

void ShowShaken(Text& label, std::string_view message) {
  label.SetEnabled(true);
  label.text = message;
  label.gameObject().SendMessage("StartShaking");
}

/// The answer of an account's check; a check that could not be made is logged, and refused.
bool Checked(std::string_view what, FunctionRef<bool()> check) {
  try {
    return check();
  } catch (const Error& error) {
    LogError("{} failed: {}", what, error.what());
    return false;
  }
}

}  // namespace

class LoginManager_Local final : public Component {
public:
  void InitializeLoginManager() {
    incorrectText = FindText("IncorrectText");
    TryStep(*this, [&] { incorrectText->SetEnabled(false); });
  }

  void CheckLoginDetails(const std::string& username, const std::string& password, const std::string& obfuscator) {
    if (!Checked("The login", [&] { return Accounts(obfuscator).LogIn(username, password); })) {
      TryStep(*this, [&] { ShowShaken(*incorrectText, kIncorrect); });
      return LogInfo("Incorrect Details");
    }
    SaveLoadManager::Instance()->ChangeStore();
    TryStep(*this, [&] {
      incorrectText->color = kGreen;
      ShowShaken(*incorrectText, "Correct Details");
    });
    LogInfo("Correct Details");
    Fader::TravelTo(*this, kMainMenuScene);
  }

private:
  Handle<Text> incorrectText;
};
QUORVEL_REGISTER(LoginManager_Local);

class SignupManager_Local final : public Component {
public:
  void InitializeSignupManager(Handle<Text> incorrectText) {
    if (incorrectText) incorrectText->SetEnabled(false);
  }

  void SetLoginDetails(const std::string& username, const std::string& password, const std::string& confirmation,
                       const std::string& obfuscator) {
    const bool created = password == confirmation &&
                         Checked("The sign-up", [&] { return Accounts(obfuscator).Create(username, password); });
    const Handle<Text> message = FindText("IncorrectText_Signup");
    if (!message) return;
    message->color = created ? kGreen : kRed;
    ShowShaken(*message, created ? "Success!" : kIncorrect);
  }
};
QUORVEL_REGISTER(SignupManager_Local);

enum class LoginState { Local, Server };

// What has been typed is not described, so that nothing can print or copy it.

struct LoginUI {
  Handle<InputField> usernameInput, passwordInput;
  std::string username, password;

  static void Describe(TypeBuilder<LoginUI>& type) {
    type.Field("usernameInput", &LoginUI::usernameInput).Field("passwordInput", &LoginUI::passwordInput);
  }

  void Retrieve(const InputField& field) {
    if (usernameInput == &field) username = field.text;
    if (passwordInput == &field) password = field.text;
  }
};

struct SignupUI : LoginUI {
  Handle<InputField> confirmPasswordInput;
  Handle<Text> incorrectText;
  std::string confirmPassword;

  static void Describe(TypeBuilder<SignupUI>& type) {
    type.Base<LoginUI>();
    type.Field("confirmPasswordInput", &SignupUI::confirmPasswordInput)
        .Field("incorrectText", &SignupUI::incorrectText);
  }
};

/// The login and sign-up screens. Only local accounts exist: in `Server` mode its two buttons do nothing.
class LoginManager final : public Component {
public:
  std::string ObfuscatorString = "q7Vm2KdX9rTb4LwZ8sNf3HyC6pGj";  ///< Accounts made with another are not found.
  LoginState loginState = LoginState::Local;
  LoginUI loginUI;
  SignupUI signupUI;

  static void Describe(TypeBuilder<LoginManager>& type) {
    using Self = LoginManager;
    type.Field("ObfuscatorString", &Self::ObfuscatorString)
        .Field("loginState", &Self::loginState)
        .Field("loginUI", &Self::loginUI)
        .Field("signupUI", &Self::signupUI)
        .Operation("RetrieveLoginText", &Self::RetrieveLoginText)
        .Operation("RetrieveSignupText", &Self::RetrieveSignupText)
        .Operation("Login", &Self::Login)
        .Operation("Signup", &Self::Signup)
        .Operation("OpenSignup", &Self::OpenSignup)
        .Operation("backToLogin", &Self::backToLogin)
        .Operation("Quit", &Self::Quit);
  }

  void Awake() override {
    animator = GetComponent<Animator>();
    if (loginState != LoginState::Local) return;
    (login_ = gameObject().AddComponent<LoginManager_Local>())->InitializeLoginManager();
    (signup_ = gameObject().AddComponent<SignupManager_Local>())->InitializeSignupManager(signupUI.incorrectText);
  }

  void RetrieveLoginText(Handle<InputField> field) {
    TryStep(*this, [&] { loginUI.Retrieve(*field); });
  }

  void RetrieveSignupText(Handle<InputField> field) {
    TryStep(*this, [&] {
      signupUI.Retrieve(*field);
      if (field == signupUI.confirmPasswordInput) signupUI.confirmPassword = field->text;
    });
  }

  void Login() {
    if (login_) login_->CheckLoginDetails(loginUI.username, loginUI.password, ObfuscatorString);
  }

  void Signup() {
    if (signup_)
      signup_->SetLoginDetails(signupUI.username, signupUI.password, signupUI.confirmPassword, ObfuscatorString);
  }

  void OpenSignup() { Animate("OpenSignup"); }
  void backToLogin() { Animate("CloseSignup"); }
  void Quit() { Run::RequestQuit(); }

private:
  void Animate(const std::string& state) {
    TryStep(*this, [&] { animator->Play(state); });
  }

  Handle<Animator> animator;
  Handle<LoginManager_Local> login_;
  Handle<SignupManager_Local> signup_;
};
QUORVEL_REGISTER(LoginManager);

}  // namespace quorvel
