/*
 * Checks the digital certificate page from the list rules down to the stored row. The fixture
 * loads company 1's print row with its certificate list and puts two pages over that same list in
 * one window. Tests type by real key events, so focus and field exits take part in the result. Two
 * stages are kept apart: Gravar on a page posts the row in memory, and SendToDB on the master
 * writes it. The file and store dialogs are replaced by functions, so no test waits for an
 * operator.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTableWidget>
#include <QTest>
#include <QVBoxLayout>
#include <memory>

#include "DOZuDFeSSL.h"
#include "TAbsDtSet.h"
#include "uT_TipoComumException.h"
#include "TPZ_Criptografia.h"
#include "TestCertificates.h"
#include "config/TSysCfgSegredo.h"
#include "pessoas/forms/ifCfg_CertificadoDigital.h"
#include "testkit/tela/BaseTela.h"
#include "testkit/tela/RoteiroTela.h"

// The certificate pages as the per-company parameters screen holds them: two
// pages over one list, the rules of the kind and model lists, the store and
// file choices, and a certificate typed by keys reaching the database.

namespace {

// The company's print row, the certificates' master (the parameters screen has its own).
class TMestreImpresso : public TBaseSistema {
public:
    using TBaseSistema::TBaseSistema;

protected:
    // The key and the query both use FK_EMPRESA, so the single value given to LoadFromDBChildrens
    // in SetUp selects the company's row.
    void CreateBefore() override
    {
        TBaseSistema::CreateBefore();
        SetPrimaryKeys({QStringLiteral("FK_EMPRESA")});
        DefTabela().TableName = QStringLiteral("PARAMETROS_IMPRESSO");
        DefTabela().SQL_Select = QStringLiteral("select * from PARAMETROS_IMPRESSO where FK_EMPRESA = :FK_EMPRESA");
    }
};

// The pages are children of the window and Qt deletes them with it; they work on c, so the window
// must go before the data objects do.
class PaginaCertificado : public BaseTela {
protected:
    void SetUp() override
    {
        BaseTela::SetUp();
        if (HasFatalFailure())
            return;
        // Set before the data objects are created, because saving a password needs this key.
        // TearDown removes it again so that it does not leak into other tests.
        qputenv("ZELNAR_CHAVE_CREDENCIAIS", "chave-de-teste-das-credenciais-0123");
        m.reset(TBase::Create<TMestreImpresso>(nullptr));
        // Created with the master as its parent and before the load, so that its rows come in with
        // those of company 1.
        c = TBase::Create<TCad_CadastroCertificadoDigital>(m.get());
        m->LoadFromDBChildrens({Variant(1)});
        FJanela = std::make_unique<QWidget>();
        auto *l = new QVBoxLayout(FJanela.get());
        // Both pages get the same c. The third argument tells the second page from the first.
        p1 = new TfCfg_CertificadoDigital(nullptr, c, QString(), FJanela.get());
        p2 = new TfCfg_CertificadoDigital(nullptr, c, QStringLiteral("2"), FJanela.get());
        l->addWidget(p1);
        l->addWidget(p2);
        FJanela->show();
        // Qt sends focus and key events properly only to an active window, and the tests depend on
        // fields gaining and losing focus.
        QApplication::setActiveWindow(FJanela.get());
        FPfx = FPasta.filePath(QStringLiteral("empresa.pfx"));
        // The file closes when SetUp returns, so its content is complete on disk before a test
        // body opens it.
        QFile f(FPfx);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(TTestCertificates::Padrao().ClientePfx());
    }
    // Runs after a failed SetUp too, which is why c is tested for null. An open row is cancelled
    // first, then the window with its pages goes, and the master last.
    void TearDown() override
    {
        // Escolher returns a reference to a function shared by the whole program. Without this, a
        // test's replacement would stay in force for later tests.
        TfCfg_SelecionarCertificado::Escolher() = FEscolherOriginal;
        if (c && (c->DtSet()->State() == dsEdit || c->DtSet()->State() == dsInsert))
            c->Cancelar();
        FJanela.reset();
        m.reset();
        qunsetenv("ZELNAR_CHAVE_CREDENCIAIS");
        BaseTela::TearDown();
    }
    template <class T = QWidget>
    T *W(TfCfg_CertificadoDigital *p, const char *n)
    {
        // Gives null when the control does not exist or is of another type, so a wrong name shows
        // up as a crash at the caller.
        return dynamic_cast<T *>(p->Controle(QString::fromLatin1(n)));
    }
    void Digitar(QWidget *w, const QString &t)
    {
        // The Tab reason makes a line edit behave as if the operator had tabbed into it, which in
        // Qt selects its text, so the keys replace the old content.
        w->setFocus(Qt::TabFocusReason);
        QTest::keyClicks(w, t);
        QApplication::processEvents();
    }
    // A list's first or last choice, by key as the operator makes it.
    void Escolher(TfCfg_CertificadoDigital *p, const char *pLista, Qt::Key pTecla)
    {
        // The keys move relative to the current choice where Up is used: after End has chosen A3,
        // Up gives A1.
        QWidget *w = W(p, pLista);
        w->setFocus(Qt::TabFocusReason);
        QTest::keyClick(w, pTecla);
        QApplication::processEvents();
    }
    void Sair()
    {
        // Only moves the focus to the cancel button and does not press it. The field just typed in
        // is left, so its text reaches the dataset while the row stays in edit. The button must be
        // enabled to take the focus, so this works only during a row edit.
        W(p1, "Btn_ItemCancelar")->setFocus();
        QApplication::processEvents();
    }
    TField *F(const char *n) { return c->Campo(QString::fromLatin1(n)); }

    std::unique_ptr<TMestreImpresso> m;
    TCad_CadastroCertificadoDigital *c = nullptr;
    std::unique_ptr<QWidget> FJanela;
    TfCfg_CertificadoDigital *p1 = nullptr, *p2 = nullptr;
    QTemporaryDir FPasta;
    QString FPfx;
    // Read when the fixture is built, before a test body can replace the function.
    TfCfg_SelecionarCertificado::TEscolher FEscolherOriginal = TfCfg_SelecionarCertificado::Escolher();
};

TEST_F(PaginaCertificado, ForaDaEdicaoNenhumBotaoAge)
{
    for (const char *b : {"Btn_ItemNovo", "Btn_ItemEditar", "Btn_ItemExcluir", "Btn_ItemGravar", "Btn_ItemCancelar"})
        EXPECT_FALSE(W(p1, b)->isEnabled()) << b;
    // Without edit mode the call does nothing, as the unchanged dsBrowse shows, so the rule holds
    // for direct calls and not just for the disabled buttons.
    p1->Incluir();
    EXPECT_EQ(c->DtSet()->State(), dsBrowse);
    p1->SetModoEdicao(true);
    // An empty list: nothing to change or delete.
    p1->Alterar();
    p1->Excluir();
    EXPECT_EQ(c->DtSet()->State(), dsBrowse);
    EXPECT_TRUE(W(p1, "Btn_ItemNovo")->isEnabled());
    // Edit mode alone opens the buttons; the fields stay closed until a row is being added or
    // changed.
    EXPECT_FALSE(W(p1, "DBCmbBox_CERT_MODELO")->isEnabled());
}

TEST_F(PaginaCertificado, A3SempreDaLojaEEsvaziaArquivoESenha)
{
    p1->SetModoEdicao(true);
    p1->Incluir();
    QApplication::processEvents();
    EXPECT_EQ(W<QComboBox>(p1, "DBCmbBox_CERT_TIPO")->currentText(), QStringLiteral("Não (usar A1 em arquivo .pfx)"));
    EXPECT_EQ(W<QComboBox>(p1, "DBCmbBox_CERT_MODELO")->currentText(), QStringLiteral("Não informado"));
    EXPECT_FALSE(W(p1, "DBBtnEd_CertificadoDigital")->isEnabled());
    EXPECT_TRUE(W(p1, "DBBtnEd_PATH_CERT")->isEnabled());
    Digitar(W(p1, "DBBtnEd_PATH_CERT"), FPfx);
    Digitar(W(p1, "DBEd_PASSWORD_CERT"), QStringLiteral("teste123"));
    // The focus must leave the password before the fields are read, or the last typed text could
    // still be only on screen.
    Sair();
    EXPECT_EQ(F("PATH")->AsString(), FPfx);
    EXPECT_EQ(W<QLineEdit>(p1, "DBEd_PASSWORD_CERT")->echoMode(), QLineEdit::Password);
    // End picks A3. That forces the store choice to "Sim" and locks it, swaps which of the two
    // buttons is enabled, and empties the path and password typed above.
    Escolher(p1, "DBCmbBox_CERT_MODELO", Qt::Key_End);
    EXPECT_EQ(W<QComboBox>(p1, "DBCmbBox_CERT_MODELO")->currentText(), QStringLiteral("A3"));
    EXPECT_EQ(W<QComboBox>(p1, "DBCmbBox_CERT_TIPO")->currentText(), QStringLiteral("Sim"));
    EXPECT_FALSE(W(p1, "DBCmbBox_CERT_TIPO")->isEnabled());
    EXPECT_TRUE(W(p1, "DBBtnEd_CertificadoDigital")->isEnabled());
    EXPECT_FALSE(W(p1, "DBBtnEd_PATH_CERT")->isEnabled());
    EXPECT_TRUE(F("PATH")->IsNull());
    EXPECT_TRUE(F("PASSWORD")->IsNull());
    // The dataset field is already null; this checks that the page shows the change as well.
    EXPECT_EQ(W<QLineEdit>(p1, "DBBtnEd_PATH_CERT")->text(), QString());
    // Back to A1 in a file: the serial number goes.
    Escolher(p1, "DBCmbBox_CERT_MODELO", Qt::Key_Up);
    EXPECT_EQ(W<QComboBox>(p1, "DBCmbBox_CERT_MODELO")->currentText(), QStringLiteral("A1"));
    EXPECT_TRUE(W(p1, "DBCmbBox_CERT_TIPO")->isEnabled());
    // Set directly on the field, to have a serial number that the change to a file must then
    // clear.
    F("NFE_CERTIFICADO_NRO_SERIE")->SetAsString(QStringLiteral("ABC"));
    Escolher(p1, "DBCmbBox_CERT_TIPO", Qt::Key_End);
    EXPECT_TRUE(F("NFE_CERTIFICADO_NRO_SERIE")->IsNull());
    EXPECT_FALSE(W(p1, "DBBtnEd_CertificadoDigital")->isEnabled());
}

// The file chosen by F5 and the password typed: posted on the page, written by the company save.
TEST_F(PaginaCertificado, ArquivoEscolhidoESenhaChegamAoBanco)
{
    p1->SetModoEdicao(true);
    p2->SetModoEdicao(true);
    // The two pages answer with different paths, so the result tells which page's function was
    // called. The second path does not exist.
    p1->EscolherArquivo = [this] { return FPfx; };
    p2->EscolherArquivo = [] { return QStringLiteral("/nao/esta.pfx"); };
    p1->Incluir();
    W(p1, "DBBtnEd_PATH_CERT")->setFocus();
    QTest::keyClick(W(p1, "DBBtnEd_PATH_CERT"), Qt::Key_F5);
    QApplication::processEvents();
    // The page whose button was used chooses.
    EXPECT_EQ(F("PATH")->AsString(), FPfx);
    Digitar(W(p1, "DBEd_PASSWORD_CERT"), QStringLiteral("errada"));
    // Gravar tries the password on the file before posting. "errada" fails with a message and
    // leaves the row in edit, so it can be corrected and saved again.
    EXPECT_EQ(Mensagem([&] { p1->Gravar(); }), QStringLiteral("A senha informada não abre o certificado!"));
    EXPECT_TRUE(p1->EmEdicaoLinha());
    // Removes the wrong password, so the next keys cannot be added to it.
    W<QLineEdit>(p1, "DBEd_PASSWORD_CERT")->clear();
    Digitar(W(p1, "DBEd_PASSWORD_CERT"), QStringLiteral("teste123"));
    Sair();
    p1->Gravar();
    EXPECT_FALSE(p1->EmEdicaoLinha());
    // The same list on the other page.
    EXPECT_EQ(TextoDoControle(W(p2, "DBGrid_Certificado")), FPfx + QLatin1Char('|'));
    // Still 0 after Gravar: the row exists only in memory until the master is sent.
    EXPECT_EQ(Valor(QStringLiteral("select count(*) from CADASTRO_CERT_DIGITAL")).AsInteger(), 0);
    m->SendToDB();
    const QString lSenha = Valor(QStringLiteral("select PASSWORD from CADASTRO_CERT_DIGITAL")).AsString();
    // The stored text must carry the protection mark and must not contain the typed password,
    // which guards against writing it in plain form.
    EXPECT_TRUE(TSysCfgSegredo::Protegido(lSenha));
    EXPECT_FALSE(lSenha.contains(QStringLiteral("teste123")));
    // The hash of the file on disk must match the stored one, which shows that the row describes
    // this very file.
    EXPECT_EQ(Valor(QStringLiteral("select CERTIFICADO_MD5 from CADASTRO_CERT_DIGITAL where FK_EMPRESA = 1")).AsString(),
              TPZ_Criptografia::GetMD5Arquivo(FPfx));
}

// The serial number comes from the program's store (its PKCS#12 folder here); a failing choice changes nothing.
TEST_F(PaginaCertificado, NumeroDeSerieDaLoja)
{
    QTemporaryDir lLoja;
    ASSERT_TRUE(QFile::copy(FPfx, lLoja.filePath(QStringLiteral("a1.pfx"))));
    TDFeSSL lSSL;
    lSSL.SetSSLCryptLib(cryWinCrypt);
    lSSL.SetPathCertificados(lLoja.path());
    // The module path does not exist, so no token adds certificates and the list holds just the
    // one copied file.
    lSSL.SetModulosPKCS11({lLoja.filePath(QStringLiteral("sem-modulo.so"))});
    // The password of the copied file, needed to read the certificate in it.
    lSSL.SetSenha(QByteArrayLiteral("teste123"));
    p1->SetSSL(&lSSL);
    p1->SetModoEdicao(true);
    p1->Incluir();
    // A3 is chosen first because it enables the store button that F5 is sent to.
    Escolher(p1, "DBCmbBox_CERT_MODELO", Qt::Key_End);
    int lListados = 0;
    // Stands in for the dialog: it notes how many certificates were offered and returns the first
    // serial number, or an empty string for an empty list.
    TfCfg_SelecionarCertificado::Escolher() = [&lListados](const TListaCertificados &l) {
        lListados = l.Count();
        return l.Count() > 0 ? l.GetObject(0)->NumeroSerie : QString();
    };
    W(p1, "DBBtnEd_CertificadoDigital")->setFocus();
    QTest::keyClick(W(p1, "DBBtnEd_CertificadoDigital"), Qt::Key_F5);
    QApplication::processEvents();
    EXPECT_EQ(lListados, 1);
    const QString lSerie = F("NFE_CERTIFICADO_NRO_SERIE")->AsString();
    EXPECT_FALSE(lSerie.isEmpty());
    // This chooser throws. CertificadoDigitalPesquisa must turn that into false without letting
    // the exception out, and the serial number found before must survive.
    TfCfg_SelecionarCertificado::Escolher() = [](const TListaCertificados &) -> QString {
        throw TExceptionErroInterno(QStringLiteral("falhou"));
    };
    EXPECT_FALSE(p1->CertificadoDigitalPesquisa());
    EXPECT_EQ(F("NFE_CERTIFICADO_NRO_SERIE")->AsString(), lSerie);
    p1->Gravar();
    m->SendToDB();
    // A store certificate has no file behind it, so the row is written with an empty
    // CERTIFICADO_BLOB.
    EXPECT_EQ(Valor(QStringLiteral("select count(*) from CADASTRO_CERT_DIGITAL where TIPO = 0 and MODELO = 2 and "
                                   "CERTIFICADO_BLOB is null")).AsInteger(),
              1);
}

// A picture of a page in row-edit mode, to be looked at.
TEST_F(PaginaCertificado, FotoDaPagina)
{
    p1->SetModoEdicao(true);
    // Starts a row so that the picture shows the fields open for editing instead of closed.
    p1->Incluir();
    FJanela->resize(900, 700);
    QApplication::processEvents();
    SalvarTela(p1, QStringLiteral("TfCfg_CertificadoDigital"));
}

// The store's dialog: Enter picks the current certificate, Esc none.
TEST_F(PaginaCertificado, DialogoDaLoja)
{
    TListaCertificados l;
    // New returns the entry it adds to the list, so filling it through the pointer is enough. It
    // is filled before the dialog is built from the list.
    TDadosCertificado *d = l.New();
    d->NumeroSerie = QStringLiteral("0A1B");
    d->CNPJ = QStringLiteral("11222333000181");
    TfCfg_SelecionarCertificado f(nullptr, l);
    EXPECT_EQ(f.Grd_Certificados->rowCount(), 1);
    // No key is sent and the dialog is not shown: the first row is current from the start, so its
    // number is available at once.
    EXPECT_EQ(f.NumeroSerie(), QStringLiteral("0A1B"));
}

}  // namespace
