/*
 * Drives the product grade and the two unit dialogs of the import in one test, from the starting
 * rows to the saved result. SQL rows give the script a grade 201, the grade editor turns it into
 * variants, and counts taken in between record what it wrote. The dialogs are then created through
 * the form registry and worked with simulated keys, while a shared answer callback notes and
 * closes the message boxes. Results go into variables declared outside the script, and the
 * expectations read them after the program has ended. The order matters: the conversion dialog
 * needs a variant that the editor has already created.
 */
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QTemporaryDir>
#include <QTest>

#include <memory>
#include <string>

#include "AbrirPeloMenu.h"
#include "EntrarNoLogin.h"
#include "JanelaPrincipal.h"
#include "Menus.h"
#include "NovaPasta.h"
#include "PeloTeclado.h"
#include "TBaseDadosPadrao.h"
#include "TRegistroFormularios.h"
#include "TextoDialogo.h"
#include "ZelnarPrograma.h"
#include "principal/forms/if_Main.h"
#include "produto/TOtr_ProdutoGradeItem.h"
#include "produto/forms/TfCad_ProdutoConversao.h"
#include "produto/forms/TfCad_UnidadeSemelhante.h"
#include "testkit/tela/RoteiroTela.h"
#include "enums/TProdutoGradeTipo.h"

// The unit dialogs of the NF-e import as the operator meets them: zelnar started
// on a new database, ADMIN logged in, "Produto" open from the menu; the import
// grade P, M by azul, preto makes four variants with its prices, fiscal rows and
// suppliers, and unselecting M deactivates two; the import then opens, by class
// name, "Cadastro de Fator Conversão" for a variant (a factor of 0 refused first,
// then CX by 12 for the grade and all four variants with one UUID) and "Cadastro
// de Unidade Semelhante" (UND joins the product's unit).

namespace {

// Plays the steps on one dialog. A step without a control name types wherever the previous step
// left the focus, so a sequence can select a field's text first and overwrite it in the next step.
void Digitar(QWidget *pDialogo, const std::vector<Passo> &pPassos)
{
    for (const Passo &s : pPassos) {
        QApplication::setActiveWindow(pDialogo);
        if (s.foco)
            if (auto *w = pDialogo->findChild<QWidget *>(QLatin1String(s.foco)))
                w->setFocus(Qt::TabFocusReason);
        // With nothing focused, the keys go to the dialog itself.
        QWidget *f = QApplication::focusWidget() ? QApplication::focusWidget() : pDialogo;
        if (s.texto)
            QTest::keyClicks(f, QString::fromUtf8(s.texto));
        // The focus is looked up again here because typing the text may have moved it.
        if (s.tecla)
            QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : pDialogo, Qt::Key(s.tecla),
                            s.modificadores);
        QApplication::processEvents();
    }
}

}  // namespace

TEST(UnidadesDaImportacao, ConversaoDaVarianteEUnidadeSemelhantePorTeclas)
{
    TPeloOperador lOperador;
    lOperador.GuardarErros = false;
    QStringList lDialogos;
    // Every question and message, answered with "Sim" where there is one (leaving zelnar), else with Enter.
    const auto Responder = [&lDialogos](QWidget *w) {
        // The text is noted before the answer, since answering may close the window.
        lDialogos << TextoDialogo(w);
        if (!TeclarSim(w))
            Tecla(w, Qt::Key_Return);
    };
    // The same answer four times, so it makes no difference which dialog comes first.
    const QList<RespostasDialogos::TAcao> lRespostas(4, Responder);
    QString lConversao, lSemelhante, lProdutos, lUnidade, lConversoes;
    // No count can be -1, so a script that stops early fails the expectations below instead of
    // passing with a leftover value.
    int lResultadoConversao = -1, lResultadoSemelhante = -1, lAtivas = -1, lCopias = -1, lInativas = -1;
    // The script runs inside a guard: whatever fails, the main window still closes and zelnar ends.
    const auto Roteiro = [&](QWidget *w) {
        auto *lMain = qobject_cast<TfMain *>(w);
        // An ASSERT inside this lambda returns from the lambda alone; the run still ends normally
        // and the checks after it still execute.
        ASSERT_NE(lMain, nullptr);
        TAbsDataBase *bd = TBaseDadosPadrao::BD();
        // Unit 901, supplier 950 and price table 950 go in before the grade rows that refer to
        // them.
        for (const char *s :
             {"insert into PRODUTO_UNIDADE (ID, SIGLA, DESCRICAO) values (901, 'PC', 'PECA')",
              "insert into PRODUTO_TAMANHO (ID, TAMANHO) values (1, 'P')",
              "insert into PRODUTO_TAMANHO (ID, TAMANHO) values (2, 'M')",
              "insert into PRODUTO_COR (ID, CODIGO, DESCRICAO) values (1, '01', 'azul')",
              "insert into PRODUTO_COR (ID, CODIGO, DESCRICAO) values (2, '02', 'preto')",
              "insert into CADASTRO (ID, RAZAO_SOCIAL, CHK_FORNECEDOR, STATUS) values (950, 'MALHAS LTDA', 'S', 1)",
              "insert into TABELA_PRECO (ID, DESCRICAO, STATUS) values (950, 'VAREJO GRADE', 0)",
              "insert into PRODUTO_GRADE (ID, DESCRICAO, FK_PRODUTO_UNIDADE, TIPO, CUSTO) values (201, 'CAMISETA', 901, 14, 20)",
              "insert into PRODUTO_GRADE_VALOR (ID, FK_PRODUTO_GRADE, FK_TABELA_PRECO, VALOR) values (201, 201, 950, 39.9)",
              "insert into PRODUTO_GRADE_FISCAL (ID, FK_PRODUTO_GRADE, FK_PRODUTO_FISCAL_GRUPO, ICMS_CST_INTERNO) "
              "values (201, 201, 1, '00')",
              "insert into PRODUTO_GRADE_FORNECEDOR (ID, FK_PRODUTO_GRADE, FK_FORNECEDOR, UUID) values (201, 201, 950, '{G1}')"})
            bd->ExecuteSQL(nullptr, QString::fromUtf8(s));
        // The grade's sizes P, M by colours azul, preto through the editor of the configured kind.
        std::unique_ptr<TOtr_ProdutoGradeItem> lEditor(GetProdutoGradeItem(TPrgTp_Completo, nullptr, bd));
        // Finds an entry by its text and flips its mark: the same call selects M on the first pass
        // and unselects it later. A text that is not in the list changes nothing, which shows up
        // as a wrong count.
        const auto Marcar = [&](int pX, const QString &pTexto) {
            for (int i = 0; i < int(lEditor->Lista(pX).size()); ++i)
                if (lEditor->Lista(pX)[size_t(i)].Texto == pTexto)
                    lEditor->MarcaDesmarca(pX, i);
        };
        lEditor->LoadFromDB(201);
        for (const char *t : {"P", "M"})
            Marcar(TOtr_ProdutoGradeItem::kTamanho, QString::fromUtf8(t));
        for (const char *c : {"azul", "preto"})
            Marcar(TOtr_ProdutoGradeItem::kCor, QString::fromUtf8(c));
        // Two sizes by two colours give 2 x 2 = 4 variants, the number expected in lAtivas.
        lEditor->Execute(201, true);
        // Takes everything that follows "from", joins and conditions included, and wraps it as a
        // derived table with one column N. The lookup key 1 = 1 always matches its single row. A
        // result that is not a number becomes 0.
        const auto Contar = [bd](const char *pSQL) {
            return VarToStr(bd->GetLookup(Variant(1), QStringLiteral("1"),
                                          QStringLiteral("(select count(*) N from %1)").arg(QString::fromUtf8(pSQL)),
                                          QStringLiteral("N"), {}, nullptr, false))
                .toInt();
        };
        // Ends inside the where clause, so further conditions are appended with " and ". The
        // joined std::string is a temporary that lives until the call to Contar returns, which
        // keeps its c_str() valid.
        const char *kVariantes = "PRODUTO_GRADE_ITEM I join PRODUTO P on P.ID = I.FK_PRODUTO where I.FK_PRODUTO_GRADE = 201";
        lAtivas = Contar((std::string(kVariantes) + " and P.STATUS = 0").c_str());
        // Uses exists instead of joins, so a variant with several price or supplier rows still
        // counts once. A variant counts when it has the price 39.9, a fiscal row and the supplier
        // row with the grade's UUID.
        lCopias = Contar("PRODUTO_GRADE_ITEM I where I.FK_PRODUTO_GRADE = 201 "
                         "and exists (select 1 from PRODUTO_PRECO X where X.FK_PRODUTO = I.FK_PRODUTO and X.VALOR = 39.9) "
                         "and exists (select 1 from PRODUTO_FISCAL X where X.FK_PRODUTO = I.FK_PRODUTO) "
                         "and exists (select 1 from PRODUTO_FORNECEDOR X where X.FK_PRODUTO = I.FK_PRODUTO and X.UUID = '{G1}')");
        // Reloaded so that the marks are those saved; flipping M then clears it, and P stays
        // marked.
        lEditor->LoadFromDB(201);
        Marcar(TOtr_ProdutoGradeItem::kTamanho, QStringLiteral("M"));
        lEditor->Execute(201, true);
        // Size 2 is M, so azul and preto in M give the expected 2.
        lInativas = Contar((std::string(kVariantes) + " and P.STATUS = 1 and P.FK_PRODUTO_TAMANHO = 2").c_str());
        // The lowest product number makes the choice repeatable. The other variants must receive
        // the conversion without being named.
        const qint32 lVariante = VarToStr(bd->GetLookup(Variant(201), QStringLiteral("FK_PRODUTO_GRADE"),
                                                        QStringLiteral("PRODUTO_GRADE_ITEM"), QStringLiteral("min(FK_PRODUTO)"),
                                                        {}, nullptr, false))
                                     .toInt();
        lMain->resize(1280, 900);
        QApplication::processEvents();
        auto *e = dynamic_cast<TMenuItem *>(lMain->FindComponent(QStringLiteral("Mn_CadProduto")));
        ASSERT_NE(e, nullptr);
        e->Action()->trigger();
        // Lets the screen opened by the menu action come up before it is asked for.
        QApplication::processEvents();
        ASSERT_NE(lMain->TelaAtiva(), nullptr);
        lProdutos = lMain->TelaAtiva()->Caption();

        // As the import opens them: by class name, for the item's product and the unit its XML writes.
        std::unique_ptr<TForm> lForm(TRegistroFormularios::Procurar(QStringLiteral("TfCad_ProdutoConversao"))->Criar(nullptr));
        auto *lConv = dynamic_cast<TfCad_ProdutoConversao *>(lForm.get());
        ASSERT_NE(lConv, nullptr);
        lConversao = lConv->Caption();
        // The new conversion is prepared for the variant and its unit before the dialog is shown;
        // the keys then supply just the factor.
        lConv->IncluirUnidadeconversao(lVariante, QStringLiteral("CX"));
        // show() returns at once, so the script itself can type into the dialog.
        lConv->show();
        QApplication::processEvents();
        // Ctrl+A selects the current factor so that the typed digits replace it. The first F10
        // tries to save 0 and brings up the message; the field is then focused again, because Tab
        // had left it, and 12 is saved by the second F10.
        Digitar(lConv, {{.foco = "DBEd_Fator", .tecla = Qt::Key_A, .modificadores = Qt::ControlModifier},
                        {.texto = "0", .tecla = Qt::Key_Tab},
                        {.tecla = Qt::Key_F10},
                        {.foco = "DBEd_Fator", .tecla = Qt::Key_A, .modificadores = Qt::ControlModifier},
                        {.texto = "12", .tecla = Qt::Key_Tab},
                        {.tecla = Qt::Key_F10}});
        // Must be read before the reset below, which destroys this dialog.
        lResultadoConversao = lConv->ModalResult();
        lMain->grab().save(QStringLiteral(ZELNAR_BUILD_DIR "/operador_conversao_produtos.png"));
        // The new form is created first, then the old one is deleted; lConv must not be used from
        // here on.
        lForm.reset(TRegistroFormularios::Procurar(QStringLiteral("TfCad_UnidadeSemelhante"))->Criar(nullptr));
        auto *lSem = dynamic_cast<TfCad_UnidadeSemelhante *>(lForm.get());
        ASSERT_NE(lSem, nullptr);
        lSemelhante = lSem->Caption();
        lSem->IncluirUnidadeSemelhante(901, QStringLiteral("UND"));
        lSem->show();
        QApplication::processEvents();
        // F10 alone is enough, as the unit and its similar name were passed in above.
        Digitar(lSem, {{.tecla = Qt::Key_F10}});
        lResultadoSemelhante = lSem->ModalResult();
        lForm.reset();
        lUnidade = VarToStr(bd->GetLookup(Variant(901), QStringLiteral("ID"), QStringLiteral("PRODUTO_UNIDADE"),
                                          QStringLiteral("UNIDADE_SEMELHANTE"), {}, nullptr, false));
        // Every variant, the inactive ones too, with the grade's CX by 12 under one UUID.
        lConversoes = QString::number(
            Contar("PRODUTO_GRADE_ITEM I join PRODUTO_CONVERSAO P on P.FK_PRODUTO = I.FK_PRODUTO "
                   "join PRODUTO_GRADE_CONVERSAO G on G.UUID = P.UUID and G.FK_PRODUTO_GRADE = I.FK_PRODUTO_GRADE "
                   "join PRODUTO_UNIDADE U on U.ID = P.FK_PRODUTO_UNIDADE where I.FK_PRODUTO_GRADE = 201 and "
                   "U.SIGLA = 'CX' and P.FATOR = 12 and G.FATOR = 12 and P.OPERACAO = 0"));
    };
    const int lSaida = lOperador.Executar(lRespostas, {}, [&](TfMain *w) {
        try {
            Roteiro(w);
        } catch (const std::exception &E) {
            ADD_FAILURE() << E.what();
        }
    });
    EXPECT_EQ(lSaida, 0);
    EXPECT_EQ(lProdutos.toStdString(), "Cadastro de Produto");
    EXPECT_EQ(lConversao.toStdString(), "Cadastro de Fator Conversão");
    EXPECT_EQ(lSemelhante.toStdString(), "Cadastro de Unidade Semelhante");
    // first() needs a non-empty list, so the test stops here if no dialog appeared.
    ASSERT_FALSE(lDialogos.isEmpty());
    EXPECT_EQ(lDialogos.first().toStdString(), "Fator deve ser maior do que 0!");
    EXPECT_EQ(lResultadoConversao, mrOk);
    EXPECT_EQ(lResultadoSemelhante, mrOk);
    EXPECT_EQ(lAtivas, 4);
    EXPECT_EQ(lCopias, 4);
    EXPECT_EQ(lInativas, 2);
    EXPECT_EQ(lConversoes.toStdString(), "4");
    // The unit was inserted without similar units, so UND stands alone between its semicolons.
    EXPECT_EQ(lUnidade.toStdString(), ";UND;");
}
