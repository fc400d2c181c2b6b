#include <QApplication>
#include <QBoxLayout>
#include <QClipboard>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTest>
#include <gtest/gtest.h>

#include "DBCtrls.h"
#include "DBGrids.h"
#include "RzDBCtrls.h"
#include "TDtSetTemp.h"
#include "TDataSource.h"
#include "TField.h"
#include "TPZ_Interface.h"
#include "ui/cadastro/TDescricaoTela.h"

// What reaches a field from the keyboard and the clipboard, in the grids' cells
// and in a registration screen's edits: numbers read with the Brazilian
// separators and the field's places and limits, pasted control characters left
// out, no more characters than the column holds, a number replaced when its
// edit is entered, and Tab leaving a memo. One table: where the text goes, what
// is pasted or typed, and what the field holds or the refusal the operator reads.

namespace {

enum class TOnde { Grade, Edit, Memo };

struct CasoEntrada {
    const char *nome;
    TOnde onde;
    const char *campo;
    const char *colar = nullptr;    // put on the clipboard and pasted with Ctrl+V
    const char *digitar = nullptr;  // typed, one key per character ("\t" is Tab)
    bool selecionarTudo = false;    // Ctrl+A before typing
    const char *valor = nullptr;    // what the field holds once the control is left ...
    const char *recusa = nullptr;   // ... or the start of the refusal the operator reads
    bool focoSaiu = false;          // the last key took the focus out of the control
    Qt::FocusReason entrada = Qt::TabFocusReason;  // how the control was entered
};

void PrintTo(const CasoEntrada &c, std::ostream *os)
{
    *os << c.nome;
}

const CasoEntrada kCasos[] = {
    // Locale and the field's own cell editor.
    {.nome = "grade_virgula_decimal", .onde = TOnde::Grade, .campo = "VALOR", .digitar = "3,25", .valor = "3,25"},
    {.nome = "grade_ponto_do_teclado_numerico_vira_virgula", .onde = TOnde::Grade, .campo = "VALOR", .digitar = "3.25",
     .valor = "3,25"},
    {.nome = "grade_moeda_nao_passa_das_casas", .onde = TOnde::Grade, .campo = "VALOR", .digitar = "1,239",
     .valor = "1,23"},
    {.nome = "grade_letras_nao_entram_num_numero", .onde = TOnde::Grade, .campo = "VALOR", .digitar = "1a2",
     .valor = "12,00"},
    {.nome = "grade_percentual_acima_de_100_recusado", .onde = TOnde::Grade, .campo = "DESCONTO", .digitar = "325",
     .valor = "5,00", .recusa = "O valor 325 não é aceito em Desconto %: o permitido é de 0 a 100."},
    {.nome = "grade_percentual_dentro_da_faixa", .onde = TOnde::Grade, .campo = "DESCONTO", .digitar = "12,5",
     .valor = "12,50"},
    {.nome = "grade_sem_sinal_onde_negativo_nao_cabe", .onde = TOnde::Grade, .campo = "PRECO_COMPRA", .digitar = "-8",
     .valor = "8,00"},
    {.nome = "grade_preco_negativo_colado_nao_entra", .onde = TOnde::Grade, .campo = "PRECO_COMPRA", .colar = "-8",
     .valor = "40,00"},
    // Ctrl, held for Ctrl+A, leaves the cell's editor open.
    {.nome = "grade_ctrl_a_no_editor_troca_o_valor", .onde = TOnde::Grade, .campo = "VALOR", .digitar = "7",
     .selecionarTudo = true, .valor = "7,00"},
    {.nome = "grade_data_pela_mascara", .onde = TOnde::Grade, .campo = "ENTREGA", .digitar = "01032024",
     .valor = "01/03/2024"},
    {.nome = "grade_texto_nao_passa_da_coluna", .onde = TOnde::Grade, .campo = "NOME", .digitar = "ABCDEFGHIJKLMN",
     .valor = "ABCDEFGHIJ"},
    {.nome = "grade_tabulacao_colada_vira_espaco", .onde = TOnde::Grade, .campo = "NOME", .colar = "RUA\tA",
     .valor = "RUA A"},
    // Text entry in the edits of a registration screen.
    {.nome = "edit_quebra_de_linha_colada_vira_espaco", .onde = TOnde::Edit, .campo = "NOME", .colar = "RUA A\r\nN 5",
     .valor = "RUA A N 5"},
    {.nome = "edit_esc_e_controles_colados_saem", .onde = TOnde::Edit, .campo = "NOME", .colar = "A\x1b[0mB\x01\x7f",
     .valor = "A[0mB"},
    {.nome = "edit_nao_passa_da_coluna", .onde = TOnde::Edit, .campo = "NOME", .digitar = "ABCDEFGHIJKLMN",
     .selecionarTudo = true, .valor = "ABCDEFGHIJ"},
    {.nome = "edit_colado_nao_passa_da_coluna", .onde = TOnde::Edit, .campo = "NOME", .colar = "ABCDEFGHIJKLMN",
     .valor = "ABCDEFGHIJ"},
    {.nome = "numero_clicado_selecionar_tudo_e_digitar_troca_o_valor", .onde = TOnde::Edit, .campo = "QUANTIDADE",
     .digitar = "2", .selecionarTudo = true, .valor = "2,000", .entrada = Qt::MouseFocusReason},
    {.nome = "numero_entrar_pelo_teclado_e_digitar_troca_o_valor", .onde = TOnde::Edit, .campo = "QUANTIDADE",
     .digitar = "2", .valor = "2,000"},
    {.nome = "numero_focado_pela_tela_e_digitar_troca_o_valor", .onde = TOnde::Edit, .campo = "QUANTIDADE",
     .digitar = "2", .valor = "2,000", .entrada = Qt::OtherFocusReason},
    {.nome = "memo_mantem_linhas_e_tira_tabulacao", .onde = TOnde::Memo, .campo = "OBS", .colar = "linha 1\r\n\tlinha 2\x1b",
     .valor = "linha 1\n linha 2"},
    {.nome = "memo_nao_passa_da_coluna", .onde = TOnde::Memo, .campo = "OBS", .colar = "123456789012345678901234567890",
     .valor = "12345678901234567890"},
    {.nome = "memo_tab_vai_ao_proximo_campo", .onde = TOnde::Memo, .campo = "OBS", .digitar = "ok\t", .valor = "ok",
     .focoSaiu = true},
};

constexpr TControleTela kLinhas[] = {
    {.Nome = "DBEd_Nome", .Caption = "Nome", .Campo = "NOME", .Tamanho = 40},
    {.Nome = "DBEd_Quantidade", .Caption = "Quantidade", .Campo = "QUANTIDADE", .Tipo = TTipoControle::Moeda,
     .Decimais = 3},
    {.Nome = "DBMm_Obs", .Caption = "Observação", .Campo = "OBS", .Tipo = TTipoControle::Memo},
    {.Nome = "DBEd_Depois", .Caption = "Depois", .Campo = "DEPOIS", .Tamanho = 10},
};

constexpr TColunaTela kColunas[] = {
    {.Campo = "NOME", .Titulo = "Nome", .Largura = 120},
    {.Campo = "VALOR", .Titulo = "Valor", .Largura = 80},
    {.Campo = "DESCONTO", .Titulo = "Desc. %", .Largura = 80},
    {.Campo = "PRECO_COMPRA", .Titulo = "Preço Compra", .Largura = 90},
    {.Campo = "ENTREGA", .Titulo = "Entrega", .Largura = 90},
};

class EntradaDeTexto : public testing::TestWithParam<CasoEntrada> {
protected:
    void SetUp() override
    {
        // As under LANG=C.UTF-8: nothing here may read Qt's own locale for numbers.
        QLocale::setDefault(QLocale::c());
        FDados.FieldDefs().Add(QStringLiteral("NOME"), ftString, 10);
        FDados.FieldDefs().Add(QStringLiteral("VALOR"), ftFloat);
        FDados.FieldDefs().Add(QStringLiteral("DESCONTO"), ftFloat);
        FDados.FieldDefs().Add(QStringLiteral("PRECO_COMPRA"), ftFloat);
        FDados.FieldDefs().Add(QStringLiteral("QUANTIDADE"), ftFloat);
        FDados.FieldDefs().Add(QStringLiteral("OBS"), ftString, 20);
        FDados.FieldDefs().Add(QStringLiteral("DEPOIS"), ftString, 10);
        FDados.FieldDefs().Add(QStringLiteral("ENTREGA"), ftDate);
        FDados.CreateDataSet();
        TField *lValor = FDados.FieldByName(QStringLiteral("VALOR"));
        lValor->SetDisplayFormat(QStringLiteral(",0.00"));
        lValor->SetEditFormat(QStringLiteral("0.00"));
        TField *lDesconto = FDados.FieldByName(QStringLiteral("DESCONTO"));
        lDesconto->SetDisplayLabel(QStringLiteral("Desconto %"));
        lDesconto->SetMinValue(0);
        lDesconto->SetMaxValue(100);
        FDados.FieldByName(QStringLiteral("PRECO_COMPRA"))->SetMinValue(0);
        FDados.Append();
        const auto Valor = [this](const char *pCampo, const Variant &v) {
            FDados.FieldByName(QLatin1String(pCampo))->SetAsVariant(v);
        };
        Valor("NOME", QStringLiteral("ANA"));
        Valor("VALOR", 1.5);
        Valor("DESCONTO", 5.0);
        Valor("PRECO_COMPRA", 40.0);
        Valor("QUANTIDADE", 0.000152);
        FDados.Post();
        FFonte.SetDataSet(&FDados);

        FForm = TComponent::Create<TForm>(nullptr);
        FForm->SetName(QStringLiteral("fTeste"));
        auto *lLayout = new QVBoxLayout(FForm);
        auto *lPagina = new QWidget(FForm);
        auto *lLinhas = new QVBoxLayout(lPagina);
        lLinhas->addStretch(1);
        lLayout->addWidget(lPagina);
        FConstrutor = std::make_unique<TConstrutorTela>(FForm, kLinhas);
        FConstrutor->Conteiner(QStringLiteral("Pn_Linhas"), lPagina, lLinhas, 0, TPapelConteiner::Edicao, true);
        FConstrutor->Fonte(QString(), &FFonte);
        FConstrutor->Montar();
        FGrade = new TDBGrid(FForm, FForm);
        for (const TColunaTela &k : kColunas)
            FGrade->AddColumn(QString::fromUtf8(k.Campo), QString::fromUtf8(k.Titulo), k.Largura);
        FGrade->SetDataSource(&FFonte);
        lLayout->addWidget(FGrade, 1);
        TPZ_Interface::FinalizarLotesDataSource();
        FForm->resize(700, 500);
        FForm->show();
        QApplication::setActiveWindow(FForm);
        QApplication::processEvents();
        FAntes = Application().OnException;
        Application().OnException = [this](const std::exception &E) {
            const auto *e = dynamic_cast<const Exception *>(&E);
            FRecusas << (e ? e->Message() : QString::fromUtf8(E.what()));
        };
    }
    void TearDown() override
    {
        Application().OnException = FAntes;
        FConstrutor.reset();
        delete FForm;
        TPZ_Interface::FinalizarLotesDataSource();
        QLocale::setDefault(QLocale(QLocale::Portuguese, QLocale::Brazil));
    }
    QWidget *Foco() const { return QApplication::focusWidget(); }
    void Teclar(const char *pTexto)
    {
        for (const QChar c : QString::fromUtf8(pTexto)) {
            if (c == u'\t')
                QTest::keyClick(Foco(), Qt::Key_Tab);
            else
                QTest::keyClicks(Foco(), QString(c));
        }
    }
    void Colar(const char *pTexto)
    {
        QApplication::clipboard()->setText(QString::fromUtf8(pTexto));
        QTest::keyClick(Foco(), Qt::Key_V, Qt::ControlModifier);
    }
    // Puts the grid on the field's cell of the row; the first key typed opens its editor.
    void IrParaCelula(const char *pCampo)
    {
        FGrade->setFocus(Qt::TabFocusReason);
        for (int c = 0; c < FGrade->model()->columnCount(); ++c)
            if (FGrade->model()->headerData(c, Qt::Horizontal).toString() == QString::fromUtf8(pCampo)
                || QString::fromUtf8(kColunas[c].Campo) == QString::fromUtf8(pCampo))
                FGrade->setCurrentIndex(FGrade->model()->index(0, c));
    }
    QWidget *Controle(const CasoEntrada &c)
    {
        for (const TControleTela &l : kLinhas)
            if (QString::fromUtf8(l.Campo) == QString::fromUtf8(c.campo))
                return FForm->findChild<QWidget *>(QString::fromUtf8(l.Nome));
        return nullptr;
    }

    TDtSetTemp FDados;
    TDataSource FFonte;
    TForm *FForm = nullptr;
    TDBGrid *FGrade = nullptr;
    std::unique_ptr<TConstrutorTela> FConstrutor;
    QStringList FRecusas;
    std::function<void(const std::exception &)> FAntes;
};

TEST_P(EntradaDeTexto, OCampoGuardaOQueOOperadorQueria)
{
    const CasoEntrada &c = GetParam();
    QWidget *lControle = nullptr;
    if (c.onde == TOnde::Grade) {
        IrParaCelula(c.campo);
        // Pasting and Ctrl+A need the cell's editor open: F2 opens it with its text selected.
        if (c.colar || c.selecionarTudo) {
            QTest::keyClick(FGrade, Qt::Key_F2);
            QApplication::processEvents();
        }
    } else {
        lControle = Controle(c);
        ASSERT_NE(lControle, nullptr);
        // Entered by the keyboard (Tab or Enter from the field before), a click, or the screen.
        lControle->setFocus(c.entrada);
        QApplication::processEvents();
        if (c.onde == TOnde::Memo || c.colar)
            QTest::keyClick(Foco(), Qt::Key_A, Qt::ControlModifier);
    }
    if (c.selecionarTudo)
        QTest::keyClick(Foco(), Qt::Key_A, Qt::ControlModifier);
    if (c.colar)
        Colar(c.colar);
    if (c.digitar)
        Teclar(c.digitar);
    QWidget *lDepois = Foco();
    if (c.focoSaiu) {
        EXPECT_NE(lDepois, lControle);
    } else if (c.onde == TOnde::Grade) {
        QTest::keyClick(Foco(), Qt::Key_Return);
    } else {
        EXPECT_EQ(lDepois, lControle);
        FForm->findChild<QWidget *>(QStringLiteral("DBEd_Depois"))->setFocus(Qt::TabFocusReason);
    }
    QApplication::processEvents();
    if (c.recusa) {
        ASSERT_FALSE(FRecusas.isEmpty());
        EXPECT_TRUE(FRecusas.first().startsWith(QString::fromUtf8(c.recusa))) << FRecusas.first().toStdString();
    } else {
        EXPECT_EQ(FRecusas, QStringList());
    }
    if (FDados.State() == dsEdit)
        FDados.Post();
    EXPECT_EQ(FDados.FieldByName(QString::fromUtf8(c.campo))->Text(), QString::fromUtf8(c.valor));
}

INSTANTIATE_TEST_SUITE_P(Casos, EntradaDeTexto, testing::ValuesIn(kCasos),
                         [](const auto &info) { return std::string(info.param.nome); });

}  // namespace
