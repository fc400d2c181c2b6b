#pragma once
#include <QStringList>
#include <array>
#include <functional>

#include "TAbsDtSet.h"
#include "TBase.h"
#include "DBGrids.h"
#include "bPZ_Mensagem.h"
#include "ui/cadastro/TfCad_CadastroPadrao.h"

// What the screens of the per-state tables share beyond the registration base:
// a flag column of the detail grid changes on a click or on Space, only while
// the table is being edited; the rows of a table are deleted before its header.
namespace TabelaUFTela {

// pAlternar gets the row's field of the flag column clicked or spaced; it runs
// only while pEditando answers true, with the row put in edit first.
using TAlternar = void (*)(TField *pCampo);
void LigarFlags(TDBGrid *pGrade, const QStringList &pFlags, std::function<bool()> pEditando, TAlternar pAlternar);
// 'S' becomes 'N', anything else 'S'.
void AlternarSN(TField *pCampo);
// 0 or null becomes 1, 1 becomes 0, any other value stays.
void AlternarUmZero(TField *pCampo);
// The characters of pRecusar are never typed into the column of pCampo (the
// first key of a cell, which starts its editor, included).
void RecusarNaColuna(TDBGrid *pGrade, const QString &pCampo, const QString &pRecusar);
// Every row of the detail, then nothing of it is left in the record set.
void ExcluirLinhas(TBaseSistema *pDetalhe);

}  // namespace TabelaUFTela

// The main page of a per-state table: its code, its name and the grid of its
// rows; and the rest of its description, the same questions on every such screen.
constexpr std::array<TControleTela, 3> ControlesTabelaUF(const char *pEdit, const char *pCaption, const char *pCampo,
                                                         std::span<const TColunaTela> pColunas)
{
    return {{
        {.Nome = "DBLbl_ID", .Caption = "Código", .Campo = "ID", .Tipo = TTipoControle::Rotulo, .Tamanho = 10},
        {.Nome = pEdit, .Caption = pCaption, .Campo = pCampo, .Tamanho = 100, .Caixa = ecUpperCase},
        // Tag 1: the theme keeps the grid editable.
        {.Nome = "DBGrd_Detalhe", .Tipo = TTipoControle::GradeDetalhe, .Tag = 1, .Fonte = "FUF", .Colunas = pColunas},
    }};
}
TDescricaoTela DescricaoTabelaUF(const QString &pCaption, const QString &pNomeForm,
                                 std::span<const TControleTela> pControles, std::span<const TColunaTela> pColunas);

// A screen over a per-state table: the header TCad, its rows TCadUF (a child
// of the header, bound as "FUF") and the search TCns. Every table shown in
// edit mode has all its rows: "Novo" and "Editar" complete them.
template <class TCad, class TCadUF, class TCns>
class TfCad_TabelaUFDe : public TfCad_CadastroPadraoDe<TCad, TCns> {
    using TBaseTela = TfCad_CadastroPadraoDe<TCad, TCns>;

public:
    TCadUF *const FUF;

    void Novo() override
    {
        this->FCadastro->Incluir();
        CompletarEstados();
        this->HabilitaForm(true);
    }
    void Editar() override
    {
        if (!this->ConsultaTemRegistro())
            return;
        this->MostrarPrincipal();
        this->CarregarRegistro(this->IdDaConsulta());
        this->FCadastro->Editar();
        CompletarEstados();
        this->HabilitaForm(true);
    }
    void Excluir() override
    {
        if (!this->ConsultaTemRegistro())
            return;
        this->MostrarPrincipal();
        if (!TPZ_Mensagem::Confirmacao(this->FDescricao.PerguntaExcluir))
            return;
        // Back to the search whether or not the deletion went through.
        const auto lVoltar = [this] {
            this->FConsulta->Fechar();
            this->MostrarConsulta();
        };
        try {
            TabelaUFTela::ExcluirLinhas(FUF);
            this->FCadastro->Excluir();
            this->FCadastro->SendToDB();
        } catch (...) {
            lVoltar();
            throw;
        }
        lVoltar();
    }

protected:
    TfCad_TabelaUFDe(TComponent *AOwner, const TDescricaoTela &pDescricao)
        : TBaseTela(AOwner, pDescricao, {.PorId = &TCns::ID, .PorTexto = &TCns::FiltroPadrao}),
          FUF(TBase::Create<TCadUF>(this->FCadastro))
    {
        this->AdicionarFonte(QStringLiteral("FUF"), FUF);
    }
    // Every row of the table, the grid on the first.
    void CompletarEstados()
    {
        FUF->InsereEstados();
        FUF->DtSet()->First();
    }
    TDBGrid *Detalhe() const { return this->template Controle<TDBGrid>(QStringLiteral("DBGrd_Detalhe")); }
    void LigarFlags(const QStringList &pFlags, TabelaUFTela::TAlternar pAlternar)
    {
        TabelaUFTela::LigarFlags(Detalhe(), pFlags, [this] { return this->EmEdicao(); }, pAlternar);
    }
};
