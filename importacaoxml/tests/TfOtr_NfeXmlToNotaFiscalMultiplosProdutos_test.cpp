/*
 * Exercises two modal grids by keys: the candidate products of an import and the supplier CFOPs
 * that lack a counterpart. The product tests fill the list's in-memory dataset first, then
 * VerificaProduto opens the real screen through the Tela hook and blocks until it closes. The CFOP
 * tests call the dialog directly and read the choices from a hash. In both, the handler plays the
 * keys, and the refusals raised on the way are collected in FErros.
 */
#include <gtest/gtest.h>

#include <QComboBox>
#include <memory>

#include "Auxiliares.h"
#include "BaseImportacaoXml.h"
#include "DBGrids.h"
#include "RespostasDialogos.h"
#include "TAbsMemDataSet.h"
#include "TField.h"
#include "TForm.h"
#include "TDtSetTemp.h"
#include "importacaoxml/TOtr_NfeTerceiros_SetCfopFaltando.h"
#include "importacaoxml/forms/TfOtr_NfeTerceiros_SetCfopFaltando.h"
#include "importacaoxml/forms/TfOtr_NfeXmlToNotaFiscalMultiplosProdutos.h"
#include "testkit/tela/RoteiroTela.h"

// The candidate products screen and the missing-CFOP dialog, by keys: what they show,
// their refusals, confirmation and cancel.

namespace {

class TelasImportacao : public BaseImportacaoXml {
protected:
    void SetUp() override
    {
        BaseImportacaoXml::SetUp();
        if (HasFatalFailure())
            return;
        // Product 602 is kept in unit 501 (UN) and is found by its barcode. The XML row for it
        // comes in PC, unit 504, and no conversion between the two exists yet, which is what the
        // first F10 is refused for.
        for (const char *c : {
                 "insert into PRODUTO_UNIDADE (ID, SIGLA, DESCRICAO) values (501, 'UN', 'UNIDADE')",
                 "insert into PRODUTO_UNIDADE (ID, SIGLA, DESCRICAO) values (504, 'PC', 'PECA')",
                 "insert into PRODUTO (ID, DESCRICAO, FK_PRODUTO_UNIDADE, STATUS) values (602, 'ARRUELA', 501, 0)",
                 "insert into PRODUTO_CODIGO_BARRA (ID, FK_PRODUTO, CODIGO_BARRA) values (702, 602, '7890000000602')",
             })
            Executar(S(c));
        FLista = std::make_unique<TOtr_NotaFiscalVerificaListaProdutos>(nullptr);
        FLista->SetEmpresaID(21);
        // Tela is a static hook, so the list can open a screen without knowing its class. It must
        // be set before VerificaProduto is called.
        TOtr_NotaFiscalVerificaListaProdutos::Tela() = &TfOtr_NfeXmlToNotaFiscalMultiplosProdutos::Executar;
        // Row 0 has no barcode and stands for a new product; row 1 carries the barcode of product
        // 602.
        Linha(0, "", "CX", 2, "PARAFUSO SEXTAVADO");
        Linha(1, "7890000000602", "PC", 5, "ARRUELA LISA");
        Application().OnException = [this](const std::exception &E) {
            const auto *e = dynamic_cast<const Exception *>(&E);
            FErros << (e ? e->Message() : QString::fromUtf8(E.what()));
        };
    }
    void TearDown() override
    {
        Application().OnException = {};
        // The list is destroyed before the base teardown, while what the base set up is still
        // there.
        FLista.reset();
        BaseImportacaoXml::TearDown();
    }
    // Adds one XML item to the list's dataset. The values are set between Append and Post, and the
    // product code comes from the sequence, so row 1 gets X1.
    void Linha(int pSeq, const char *pBarra, const char *pUnidade, double pQtde, const char *pDescricao)
    {
        TAbsMemDataSet *d = FLista->TmpDtSetItem;
        const auto F = [d](const char *c) { return d->FieldByName(S(c)); };
        d->Append();
        F("SEQUENCIA_XML")->SetAsInteger(pSeq);
        F("CODIGO_PRODUTO_XML")->SetAsString(S("X%1").arg(pSeq));
        F("DESCRICAO_PRODUTO_XML")->SetAsString(S(pDescricao));
        F("UNIDADE_XML")->SetAsString(S(pUnidade));
        F("QTDE_XML")->SetAsFloat(pQtde);
        F("CODIGO_PRODUTO_BASE")->SetAsString(S(pBarra));
        d->Post();
    }
    std::unique_ptr<TOtr_NotaFiscalVerificaListaProdutos> FLista;
    QStringList FErros;
};

TEST_F(TelasImportacao, CandidatosRecusaSemConversaoAteCadastrarEConfirma)
{
    const QString lMensagem = S("Existem produtos sem conversão / unidade semelhante cadastrada! \r"
                                "Cadastre clicando duas vezes sobre o item para continuar!");
    // Stays at -1 if the handler stops before counting, which an empty grid, giving 0, would not
    // be confused with.
    int lLinhas = -1;
    bool lAberta = false;
    RespostasDialogos lDialogos({[&](QWidget *w) {
        auto *f = qobject_cast<TfOtr_NfeXmlToNotaFiscalMultiplosProdutos *>(w);
        ASSERT_NE(f, nullptr);
        EXPECT_EQ(f->windowTitle(), S("Importação de Nota Fiscal Eletrônica - selecionar produto correspondente"));
        EXPECT_EQ(f->CmbBox_ProdutosNovos->currentText(), S("Não"));
        lLinhas = f->DbGrd_Produtos->model()->rowCount();
        SalvarTela(f, S("TfOtr_NfeXmlToNotaFiscalMultiplosProdutos"));
        TocarPassos(f, {{.tecla = Qt::Key_F10}});
        // Recorded right after the refusal, because the second F10 closes the screen and the state
        // would be lost.
        lAberta = f->isVisible() && f->ModalResult() == mrNone;
        // The conversion registered meanwhile (as the double click's screen does).
        Executar(S("insert into PRODUTO_CONVERSAO (ID, FK_PRODUTO, FK_PRODUTO_UNIDADE, FATOR_CONVERSAO) "
                   "values (2, 602, 504, 1)"));
        f->CmbBox_ProdutosNovos->setCurrentIndex(0);
        TocarPassos(f, {{.foco = "DbGrd_Produtos", .tecla = Qt::Key_F10}});
    }});
    EXPECT_TRUE(FLista->VerificaProduto());
    EXPECT_EQ(lDialogos.Atendidos(), 1);
    EXPECT_EQ(lLinhas, 2);
    EXPECT_TRUE(lAberta);
    // One message for two F10 presses: the second found the conversion and raised nothing.
    EXPECT_EQ(FErros, QStringList{lMensagem});
    // A new-product row: the warning, and its product unit is the XML's.
    EXPECT_TRUE(FPerguntas.contains(S("Os novos produtos serão pré-cadastrados automaticamente,\rporem é necessario "
                                      "editar e concluir os cadastros para movimentos futuros!")));
    // AdicionaInfo completes the rows after the confirmation. Row 0 went in with CX from the XML
    // and has no registered product to give another unit.
    EXPECT_TRUE(FLista->AdicionaInfo());
    FLista->TmpDtSetItem->First();
    EXPECT_EQ(FLista->TmpDtSetItem->FieldByName(S("UNIDADE_PRODUTO"))->AsString(), S("CX"));
}

TEST_F(TelasImportacao, CandidatosCanceladoParaAImportacao)
{
    RespostasDialogos lDialogos({[&](QWidget *w) { TocarPassos(w, {{.tecla = Qt::Key_F9}}); }});
    EXPECT_FALSE(FLista->VerificaProduto());
    // After a cancel the rows are not completed either, so a caller that ignores the first result
    // is still stopped.
    EXPECT_FALSE(FLista->AdicionaInfo());
    // Esc is tried on the same list and must give the same answer as F9.
    RespostasDialogos lEsc({[&](QWidget *w) { TocarPassos(w, {{.tecla = Qt::Key_Escape}}); }});
    EXPECT_FALSE(FLista->VerificaProduto());
}

TEST_F(TelasImportacao, CandidatosF5EscolheOProduto)
{
    FEscolha = Variant(602);
    RespostasDialogos lDialogos({[&](QWidget *w) {
        TocarPassos(w, {{.foco = "DbGrd_Produtos", .tecla = Qt::Key_F5}, {.tecla = Qt::Key_F9}});
    }});
    // The grid works on this dataset, so the current record decides which row F5 fills. Here it is
    // row 0, the one without a barcode.
    FLista->TmpDtSetItem->First();
    EXPECT_FALSE(FLista->VerificaProduto());
    EXPECT_EQ(FConsultas.size(), 1);
    FLista->TmpDtSetItem->First();
    // The choice stays in the row although the screen was then left by F9: cancelling stops the
    // import but does not undo the edit.
    EXPECT_EQ(FLista->TmpDtSetItem->FieldByName(S("CODIGO_PRODUTO_BASE"))->AsString(), S("7890000000602"));
    EXPECT_EQ(FLista->TmpDtSetItem->FieldByName(S("DESCRICAO_PRODUTO_BASE"))->AsString(), S("ARRUELA"));
}

TEST_F(TelasImportacao, CfopFaltandoPelaPesquisaEConfirmado)
{
    // The lookup answers with an ID, not with the CFOP itself, so the ID is read from the table.
    FEscolha = Valor(S("select ID from CFOP where CFOP = '1403'"));
    QHash<QString, QString> lDestinos;
    int lLinhas = -1;
    RespostasDialogos lDialogos({[&](QWidget *w) {
        auto *f = qobject_cast<TfOtr_NfeTerceiros_SetCfopFaltando *>(w);
        ASSERT_NE(f, nullptr);
        EXPECT_EQ(f->windowTitle(), S("Selecione os CFOPs Correspondentes"));
        lLinhas = f->DBGrd_Result->model()->rowCount();
        // The second row still empty: refused, left on it.
        TocarPassos(f, {{.foco = "DBGrd_Result", .tecla = Qt::Key_F5}, {.tecla = Qt::Key_F10}});
        // The refusal moves the cursor to the row that still lacks a destination, so the next F5
        // fills 5999 and not 5102 again.
        EXPECT_EQ(f->FSelecao->DtSet()->FieldByName(S("ORIGEM"))->AsString(), S("5999"));
        TocarPassos(f, {{.foco = "DBGrd_Result", .tecla = Qt::Key_F5}});
        SalvarTela(f, S("TfOtr_NfeTerceiros_SetCfopFaltando"));
        TocarPassos(f, {{.tecla = Qt::Key_F10}});
    }});
    // The lookup fills the current row: the first, then the one the refusal left current.
    Application().OnException = [this](const std::exception &E) {
        FErros << QString::fromUtf8(E.what());
        if (const auto *e = dynamic_cast<const Exception *>(&E))
            FErros.last() = e->Message();
    };
    // Both rows get 1403 because the lookup keeps giving the same answer. The single error belongs
    // to the first F10, pressed with one of the two rows filled.
    EXPECT_EQ(TfOtr_NfeTerceiros_SetCfopFaltando::Executar({S("5102"), S("5999")}, lDestinos), mrOk);
    EXPECT_EQ(lLinhas, 2);
    EXPECT_EQ(FErros, QStringList{S("Preencha os CFOPs de destino!")});
    EXPECT_EQ(lDestinos.value(S("5102")), S("1403"));
    EXPECT_EQ(lDestinos.value(S("5999")), S("1403"));
}

TEST_F(TelasImportacao, CfopFaltandoCanceladoOuFechado)
{
    QHash<QString, QString> lDestinos;
    for (int lTecla : {int(Qt::Key_F9), int(Qt::Key_Escape)}) {
        // A fresh handler for each key, so the count of answered dialogs starts over and must be 1
        // in both rounds.
        RespostasDialogos lDialogos({[&](QWidget *w) { TocarPassos(w, {{.tecla = lTecla}}); }});
        EXPECT_EQ(TfOtr_NfeTerceiros_SetCfopFaltando::Executar({S("5102")}, lDestinos), mrCancel) << lTecla;
        EXPECT_EQ(lDialogos.Atendidos(), 1);
    }
    // The hash is shared by both rounds, so one check proves that neither way out wrote to it.
    EXPECT_TRUE(lDestinos.isEmpty());
}

}  // namespace
