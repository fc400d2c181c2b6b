/*
 * Sets up the shared state-table form for ICMS, adding clickable flags and a lookup for the
 * observation column. The grid's key handler catches F5 on that column and calls
 * EscolherObservacao, which stores the chosen key in the current state row.
 */
#include "tributacao/forms/TfCad_ICMS.h"

#include "TPesquisasNomeadas.h"
#include "tributacao/forms/PesquisasFiscais.h"

namespace {

constexpr TColunaTela kColunasUF[] = {
    {.Campo = "UF", .Titulo = "Uf", .Largura = 40, .SomenteLeitura = true},
    {.Campo = "ICMS_PERCENTUAL", .Titulo = "% ICMS", .Largura = 80},
    {.Campo = "ICMS_REDUCAO", .Titulo = "Redução ICMS", .Largura = 100},
    {.Campo = "APLICAR_REDUCAO", .Titulo = "Aplicar Red. 4%", .Largura = 110, .SomenteLeitura = true},
    {.Campo = "REDUCAO_SIMPLES_NACIONAL", .Titulo = "Aplicar Red. S. N.", .Largura = 120, .SomenteLeitura = true},
    {.Campo = "REDUCAO_CONSUMIDOR_FINAL", .Titulo = "Aplicar Red. C. F.", .Largura = 120, .SomenteLeitura = true},
    {.Campo = "LKP_OBS_DESCRICAO", .Titulo = "Observação", .Largura = 220, .SomenteLeitura = true},
};

constexpr auto kControles = ControlesTabelaUF("DBEd_Descricao", "Descrição", "DESCRICAO", kColunasUF);

constexpr TColunaTela kColunas[] = {
    {.Campo = "ID", .Titulo = "Código", .Largura = 70},
    {.Campo = "DESCRICAO", .Titulo = "Descricão", .Largura = 400},
};

const TDescricaoTela &Descricao()
{
    static const TDescricaoTela d =
        DescricaoTabelaUF(QStringLiteral("Cadastro de ICMS"), QStringLiteral("fCad_ICMS"), kControles, kColunas);
    return d;
}

}  // namespace

TfCad_ICMS::TfCad_ICMS(TComponent *AOwner) : TfCad_TabelaUFDe(AOwner, Descricao())
{
    DeclararPesquisasFiscais();
    Vincular();
    LigarFlags({QStringLiteral("APLICAR_REDUCAO"), QStringLiteral("REDUCAO_SIMPLES_NACIONAL"),
                QStringLiteral("REDUCAO_CONSUMIDOR_FINAL")},
               TabelaUFTela::AlternarSN);
    // F5 on the observation column picks one of the standard texts.
    TDBGrid *g = Detalhe();
    // The handler already on the grid is kept and called for the other keys; replacing it outright
    // would lose whatever it does.
    const TKeyEvent lAnterior = g->OnKeyDown;
    g->OnKeyDown = [this, g, lAnterior](QObject *Sender, int &Key, Qt::KeyboardModifiers Shift) {
        // The current cell gives a visual section, which is mapped to a grid column before its
        // field is read. The field may be null, hence the test below.
        TField *f = g->CampoDaColuna(g->ColunaDaSecao(g->currentIndex().column()));
        if (Key == Qt::Key_F5 && f && f->FieldName() == QLatin1String("LKP_OBS_DESCRICAO")) {
            Key = 0;
            EscolherObservacao();
            return;
        }
        if (lAnterior)
            lAnterior(Sender, Key, Shift);
    };
}

void TfCad_ICMS::EscolherObservacao()
{
    // Without a table in edit, or without a state row to receive the key, the search isn't even
    // opened.
    if (!EmEdicao() || FUF->DtSet()->IsEmpty())
        return;
    const Variant lEscolha = (*TPesquisasNomeadas::Catalogo().Procurar(QStringLiteral("Observacao")))();
    if (TPesquisasNomeadas::NadaEscolhido(lEscolha))
        return;
    // A row already in edit or insert keeps its state; otherwise it enters edit before the field
    // is written.
    if (FUF->DtSet()->State() != dsEdit && FUF->DtSet()->State() != dsInsert)
        FUF->DtSet()->Edit();
    // The key is what gets written; the grid column shows LKP_OBS_DESCRICAO, which is read-only.
    FUF->Campo(QStringLiteral("FK_OBSERVACAO"))->SetAsInteger(lEscolha.AsInteger());
}
