/*
 * Checks what a double-click puts on the clipboard, which result comes back and which notice is
 * shown. The table kCasos pairs a function that builds one control with the expected outcome, and
 * the parameterised test hands that control straight to CopiarTexto. The last test installs the
 * real hook and sends mouse events to a window, so finding the control under the pointer is
 * covered too. Both share a fixture that collects the notices in FToasts.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QTest>
#include <functional>
#include <memory>

#include "RzCtrls.h"
#include "StdCtrls.h"
#include "T_CopyClipboardUtils.h"

namespace {

// The toast callback and the clipboard outlive a single test, so SetUp starts both afresh and
// TearDown drops the callback, which holds a pointer to the fixture.
class CopiaDuploClique : public testing::Test {
protected:
    void SetUp() override
    {
        T_CopyClipboardUtils::SetToast([this](const QString &pTexto) { FToasts << pTexto; });
        // A known text tells "nothing was copied" apart from "an empty text was copied".
        QGuiApplication::clipboard()->setText(QStringLiteral("anterior"));
    }
    void TearDown() override { T_CopyClipboardUtils::SetToast({}); }

    QString Clipboard() const { return QGuiApplication::clipboard()->text(); }

    QStringList FToasts;
};

// The texts are UTF-8 bytes, decoded with fromUtf8 before they are compared, because some carry
// accents.
struct CasoCopia {
    const char *nome;
    std::function<QWidget *(QWidget *pPai)> criar;
    T_CopyClipboardUtils::TResultado resultado;
    const char *clipboard;  // after the double-click
    const char *toast;      // "" for none
};

// The echo mode is applied only where T derives from QLineEdit. For a T such as TMemo that branch
// is not compiled and pEco has no effect.
template <class T>
T *Edit(QWidget *pPai, const char *pTexto, bool pReadOnly, bool pEnabled = true,
        QLineEdit::EchoMode pEco = QLineEdit::Normal)
{
    auto *e = new T(nullptr, pPai);
    e->SetText(QString::fromUtf8(pTexto));
    e->SetReadOnly(pReadOnly);
    e->setEnabled(pEnabled);
    if constexpr (std::is_base_of_v<QLineEdit, T>)
        e->setEchoMode(pEco);
    return e;
}

const char *const kCopiado = "Texto copiado para área de transferência!";
const char *const kRecusado = "Não é permitido copiar informações sigilosas!";

// An enabled plain edit must be read-only to be copied, while a disabled one is copied even when
// it is not read-only. The empty edit still reports Copiado and empties the clipboard, but shows
// no notice. A refusal leaves "anterior" in place.
const CasoCopia kCasos[] = {
    {"edit_editavel_nao_copia", [](QWidget *p) { return Edit<TEdit>(p, "abc", false); },
     T_CopyClipboardUtils::Nada, "anterior", ""},
    {"edit_somente_leitura_copia", [](QWidget *p) { return Edit<TEdit>(p, "abc", true); },
     T_CopyClipboardUtils::Copiado, "abc", kCopiado},
    {"edit_desabilitado_copia", [](QWidget *p) { return Edit<TEdit>(p, "xyz", false, false); },
     T_CopyClipboardUtils::Copiado, "xyz", kCopiado},
    {"edit_vazio_copia_sem_aviso", [](QWidget *p) { return Edit<TEdit>(p, "", true); },
     T_CopyClipboardUtils::Copiado, "", ""},
    {"memo_somente_leitura", [](QWidget *p) { return Edit<TMemo>(p, "linha 1\nlinha 2", true); },
     T_CopyClipboardUtils::Copiado, "linha 1\nlinha 2", kCopiado},
    {"rzmemo_editavel", [](QWidget *p) { return Edit<TRzMemo>(p, "m", false); },
     T_CopyClipboardUtils::Nada, "anterior", ""},
    {"rzedit_senha_recusa",
     [](QWidget *p) { return Edit<TRzEdit>(p, "segredo", true, true, QLineEdit::Password); },
     T_CopyClipboardUtils::Recusado, "anterior", kRecusado},
    {"rzedit_somente_leitura", [](QWidget *p) { return Edit<TRzEdit>(p, "rz", true); },
     T_CopyClipboardUtils::Copiado, "rz", kCopiado},
    {"rzbuttonedit_e_um_rzedit", [](QWidget *p) { return Edit<TRzButtonEdit>(p, "bt", false, false); },
     T_CopyClipboardUtils::Copiado, "bt", kCopiado},
    // A password is never copied, whatever edit holds it.
    {"edit_senha_recusa", [](QWidget *p) { return Edit<TEdit>(p, "segredo", true, true, QLineEdit::Password); },
     T_CopyClipboardUtils::Recusado, "anterior", kRecusado},
    {"rzlabel_sempre",
     [](QWidget *p) {
         auto *l = new TRzLabel(nullptr, p);
         l->setText("Rótulo");
         return l;
     },
     T_CopyClipboardUtils::Copiado, "Rótulo", kCopiado},
    {"label_comum_nunca",
     [](QWidget *p) {
         auto *l = new TLabel(nullptr, p);
         l->setText("comum");
         return l;
     },
     T_CopyClipboardUtils::Nada, "anterior", ""},
    {"combo_sempre",
     [](QWidget *p) {
         auto *c = new TRzComboBox(nullptr, p);
         c->addItems({"um", "dois"});
         // Index 1 is the second item, so "dois" proves that the selected text is copied and not
         // the first entry.
         c->setCurrentIndex(1);
         return c;
     },
     T_CopyClipboardUtils::Copiado, "dois", kCopiado},
    {"mascara_nao_esta_na_tabela", [](QWidget *p) { return Edit<TRzMaskEdit>(p, "12", true); },
     T_CopyClipboardUtils::Nada, "anterior", ""},
};

class CopiaPorClasse : public CopiaDuploClique, public testing::WithParamInterface<CasoCopia> {};

TEST_P(CopiaPorClasse, ConfereComATabela)
{
    const CasoCopia &c = GetParam();
    QWidget lJanela;
    QWidget *lControle = c.criar(&lJanela);
    EXPECT_EQ(T_CopyClipboardUtils::CopiarTexto(lControle), c.resultado);
    EXPECT_EQ(Clipboard(), QString::fromUtf8(c.clipboard));
    // No toast means an empty list, not a list with one empty string.
    const QStringList lEsperado =
        *c.toast ? QStringList{QString::fromUtf8(c.toast)} : QStringList();
    EXPECT_EQ(FToasts, lEsperado);
}

INSTANTIATE_TEST_SUITE_P(Classes, CopiaPorClasse, testing::ValuesIn(kCasos),
                         [](const auto &i) { return std::string(i.param.nome); });

// The whole road: a double-click on a window finds the disabled edit under the
// pointer, copies it once, and the click still reaches the application.
TEST_F(CopiaDuploClique, DuploCliqueNaJanelaCopiaOControleSobOPonteiro)
{
    T_CopyClipboardUtils::Instalar();
    QWidget lJanela;
    lJanela.resize(300, 200);
    auto *lEdit = Edit<TEdit>(&lJanela, "desabilitado", false, false);
    lEdit->setGeometry(20, 20, 200, 30);
    auto *lOutro = Edit<TEdit>(&lJanela, "editável", false);
    lOutro->setGeometry(20, 100, 200, 30);
    lJanela.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&lJanela));

    // The event goes to the native window because Qt does not deliver mouse events to a disabled
    // widget. The edit is a direct child, so its centre, (119, 34), is already in window
    // coordinates.
    QTest::mouseDClick(lJanela.windowHandle(), Qt::LeftButton, {}, lEdit->geometry().center());
    EXPECT_EQ(Clipboard(), "desabilitado");
    EXPECT_EQ(FToasts, QStringList{kCopiado});

    FToasts.clear();
    QTest::mouseDClick(lJanela.windowHandle(), Qt::LeftButton, {}, lOutro->geometry().center());
    EXPECT_EQ(Clipboard(), "desabilitado");
    EXPECT_TRUE(FToasts.isEmpty());

    // The same spot with the other button must stay silent.
    QTest::mouseDClick(lJanela.windowHandle(), Qt::RightButton, {}, lEdit->geometry().center());
    EXPECT_TRUE(FToasts.isEmpty());
    T_CopyClipboardUtils::Remover();
}

}  // namespace
