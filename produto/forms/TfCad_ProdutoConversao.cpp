/*
 * Enters one new unit conversion for a product and, when the product is a grade variant, repeats
 * it on the grade. IncluirUnidadeconversao has to run first: it loads the product and leaves a new
 * conversion row in insert, whose operation and factor the controls fill. Saving adds the grade's
 * row, sends the data and then brings the grade's variants up to date; cancelling drops the new
 * row. The modal result, mrOk or mrCancel, says which way the form was left.
 */
#include "produto/forms/TfCad_ProdutoConversao.h"

#include <memory>

#include "Auxiliares.h"
#include "StdCtrls.h"
#include "TAbsDataBase.h"
#include "TAbsDtSet.h"
#include "TPZ_Interface.h"
#include "produto/TCad_Produto.h"
#include "produto/TCad_ProdutoConversao.h"
#include "produto/TCad_ProdutoGrade.h"
#include "produto/TCad_ProdutoGradeConversao.h"
#include "produto/TOtr_ProdutoGradeItem.h"
#include "ui/cadastro/TDescricaoTela.h"
#include "enums/TProdutoGradeTipo.h"
#include "produto/TCns_ProdutoLeituras.h"

namespace {

// Code and sign of each operation for the combo on OPERACAO: 0 is "*" and 1 is "/". With "*" and
// factor 12 the form reads product unit * 12 = other unit.
TItensTela Operacoes(TBaseSistema *)
{
    return {qMakePair(S("0"), S("*")), qMakePair(S("1"), S("/"))};
}

using T = TTipoControle;
// One line, read as an equation: product unit, operation, factor, "=", the other unit.
constexpr TControleTela kControles[] = {
    {.Nome = "Lbl_Unidade", .Caption = "Unidade", .Tipo = T::Rotulo},
    {.Nome = "Lbl_UnidadeProduto", .Caption = " ", .Tipo = T::Rotulo, .MesmaLinha = true},
    {.Nome = "Lbl_Tipo", .Caption = "Tipo", .Tipo = T::Rotulo, .MesmaLinha = true},
    {.Nome = "CmbBox_TipoOperacao", .Campo = "OPERACAO", .Tipo = T::Combo, .MesmaLinha = true, .Itens = Operacoes},
    {.Nome = "Lbl_Fator", .Caption = "Fator Conversão", .Tipo = T::Rotulo, .MesmaLinha = true},
    {.Nome = "DBEd_Fator", .Campo = "FATOR", .Tipo = T::Moeda, .Tamanho = 12, .MesmaLinha = true, .Decimais = 4},
    {.Nome = "Lbl_Igual", .Caption = "=", .Tipo = T::Rotulo, .MesmaLinha = true},
    {.Nome = "Lbl_Conversao", .Caption = "Unidade Conversão", .Tipo = T::Rotulo, .MesmaLinha = true},
    {.Nome = "Lbl_UnidadeConversao", .Campo = "LKP_PRODUTO_UNIDADE", .Tipo = T::Rotulo, .MesmaLinha = true},
    {.Nome = "Btn_GravarConversao", .Caption = "Gravar", .Tipo = T::Botao, .Tecla = Qt::Key_F10},
    {.Nome = "Btn_CancelarConversao", .Caption = "Cancelar", .Tipo = T::Botao, .Tecla = Qt::Key_Escape},
};

// The two TIPO values that EhVariante takes as grade variants; with another type the save leaves
// the grades alone.
constexpr int kRevendaGrade = 14;
constexpr int kAcabadoGrade = 16;

}  // namespace

// Each entity is owned by the one before it: product, conversion, grade, grade conversion. The
// members must stay declared in this order, because C++ initialises them by declaration and not by
// the order of this list.
TfCad_ProdutoConversao::TfCad_ProdutoConversao(TComponent *AOwner)
    : TModal(AOwner), FProduto(TBase::Create<TCad_Produto>(this)),
      FProdutoConversao(TBase::Create<TCad_ProdutoConversao>(FProduto)),
      FProdutoGrade(TBase::Create<TCad_ProdutoGrade>(FProdutoConversao)),
      FProdutoGradeConversao(TBase::Create<TCad_ProdutoGradeConversao>(FProdutoGrade)),
      FConstrutor(std::make_unique<TConstrutorTela>(this, kControles))
{
    SetName(S("fCad_ProdutoConversao"));
    SetCaption(S("Cadastro de Fator Conversão"));
    SetKeyPreview(true);
    setWindowFlags(windowFlags() & ~(Qt::WindowMinMaxButtonsHint | Qt::WindowCloseButtonHint));
    FConstrutor->LinhasSobreBotoes(this, S("Pn_Conversao"));
    FConstrutor->Fonte(QString(), FProdutoConversao);
    FConstrutor->Montar();
    FConstrutor->Habilitar(true);
    Lbl_UnidadeProduto = qobject_cast<TLabel *>(FConstrutor->Controle(S("Lbl_UnidadeProduto")));
    // One line: the captions never wrap.
    for (const char *c : {"Lbl_Unidade", "Lbl_UnidadeProduto", "Lbl_Tipo", "Lbl_Fator", "Lbl_Conversao", "Lbl_UnidadeConversao"})
        if (auto *l = qobject_cast<QLabel *>(FConstrutor->Controle(S(c)))) {
            l->setWordWrap(false);
            l->setMinimumWidth(l->fontMetrics().horizontalAdvance(l->text()));
        }
    // The two units: room for an abbreviation of six letters.
    for (const char *c : {"Lbl_UnidadeProduto", "Lbl_UnidadeConversao"})
        if (auto *l = qobject_cast<QLabel *>(FConstrutor->Controle(S(c))))
            l->setMinimumWidth(l->fontMetrics().horizontalAdvance(S("MMMM")));
    Btn_GravarConversao = qobject_cast<TButton *>(FConstrutor->Controle(S("Btn_GravarConversao")));
    Btn_CancelarConversao = qobject_cast<TButton *>(FConstrutor->Controle(S("Btn_CancelarConversao")));
    Btn_GravarConversao->setEnabled(true);
    Btn_CancelarConversao->setEnabled(true);
    Btn_GravarConversao->OnClick = [this](QObject *) { Btn_GravarConversaoClick(); };
    Btn_CancelarConversao->OnClick = [this](QObject *) { Btn_CancelarConversaoClick(); };
    OnKeyDown = [this](QObject *Sender, int &Key, Qt::KeyboardModifiers Shift) {
        // The builder's shortcuts, F10 and Escape, come first; a key set to 0 counts as used up,
        // and what is left goes to the common key handling.
        if (FConstrutor->Tecla(Key, Shift)) {
            Key = 0;
            return;
        }
        TPZ_Interface::KeyDown(Sender, Key, Shift, false);
    };
    OnShow = [this](QObject *) {
        if (QWidget *c = FConstrutor->Controle(S("CmbBox_TipoOperacao")); c && c->isEnabled())
            c->setFocus();
    };
    // The resize below takes the larger value in each direction: a hint of 640 by 70 opens as 640
    // by 82.
    setMinimumSize(583, 82);
    // The line as wide as its captions need.
    resize(sizeHint().expandedTo(minimumSizeHint()).expandedTo(QSize(583, 82)));
}

// Defined here, where TConstrutorTela is a complete type; the header only declares it, and the
// unique_ptr needs the full type to delete it.
TfCad_ProdutoConversao::~TfCad_ProdutoConversao() = default;

bool TfCad_ProdutoConversao::EhVariante()
{
    const int lTipo = FProduto->Campo(S("TIPO"))->AsInteger();
    return lTipo == kRevendaGrade || lTipo == kAcabadoGrade;
}

// Must run before the save: InserirConversaoGrade reads TIPO and ID from the product loaded here.
void TfCad_ProdutoConversao::IncluirUnidadeconversao(qint32 pProdutoID, const QString &pUnidadeConversao)
{
    // The product's own conversions are read as well, so a second one to the same unit is refused.
    FProduto->LoadFromDB({Variant(pProdutoID)});
    FProdutoConversao->LoadFromDB({Variant(pProdutoID)});
    FProdutoConversao->Incluir();
    FProdutoConversao->Campo(S("FK_PRODUTO_UNIDADE"))->SetAsInteger(FProdutoConversao->GetUnidade(pUnidadeConversao));
    Lbl_UnidadeProduto->SetCaption(SiglaDaUnidadeDoProduto(FProduto->DefTabela().DataBase, pProdutoID));
}

// Runs before the product's own conversion is posted and copies the values it holds at that
// moment. A variant without a grade is treated like a product outside grades: the result is 0 and
// no row is added.
qint32 TfCad_ProdutoConversao::InserirConversaoGrade()
{
    if (!EhVariante())
        return 0;
    const Variant lGrade = GradeDoProduto(FProduto->DefTabela().DataBase, FProduto->Campo(S("ID"))->AsVariant());
    if (lGrade.IsNull())
        return 0;
    FProdutoGrade->LoadFromDB({lGrade});
    FProdutoGradeConversao->LoadFromDB({lGrade});
    FProdutoGradeConversao->Incluir();
    const auto Copiar = [this](const char *c) {
        FProdutoGradeConversao->Campo(S(c))->SetAsVariant(FProdutoConversao->Campo(S(c))->AsVariant());
    };
    FProdutoGradeConversao->Campo(S("FK_PRODUTO_GRADE"))->SetAsVariant(lGrade);
    for (const char *c : {"FK_PRODUTO_UNIDADE", "OPERACAO", "FATOR", "UUID"})
        Copiar(c);
    FProdutoGradeConversao->Gravar();
    return lGrade.AsInteger();
}

void TfCad_ProdutoConversao::SincronizarVariantes(qint32 pGradeID)
{
    std::unique_ptr<TOtr_ProdutoGradeItem> e(
        GetProdutoGradeItem(TPrgTp_Dinamico, nullptr, FProduto->DefTabela().DataBase));
    e->AtualizarConversoesVariantes(pGradeID);
}

void TfCad_ProdutoConversao::Btn_GravarConversaoClick()
{
    // The grade's row goes in before the single SendToDB, and the variants are updated after it,
    // since they take what the grade has by then. For type 14 in grade 7, InserirConversaoGrade
    // gives 7 and SincronizarVariantes(7) follows; for a type other than 14 or 16 it gives 0 and
    // that step is skipped.
    DispararEvento([this] {
        try {
            const qint32 lGrade = InserirConversaoGrade();
            FProdutoConversao->Gravar();
            FProdutoConversao->SendToDB();
            if (lGrade > 0)
                SincronizarVariantes(lGrade);
        } catch (...) {
            // The grade row is read again on the next try, so a refusal leaves no second one.
            if (FProdutoGradeConversao->DtSet()->State() == dsInsert)
                FProdutoGradeConversao->Cancelar();
            // Passed on to DispararEvento; the jump skips mrOk, so the form stays open for another
            // try.
            throw;
        }
        SetModalResult(mrOk);
    });
}

void TfCad_ProdutoConversao::Btn_CancelarConversaoClick()
{
    FProdutoConversao->Cancelar();
    SetModalResult(mrCancel);
}
