/*
 * Shows the tax percentages of one fiscal classification by state in a read-only modal grid. The
 * constructor opens the query on -1 to bind the grid, and the real key waits in a public field
 * until the show handler copies it to the query and reopens it. Mostrar is the ready-made path: it
 * refuses key 0, fills the fields, shows the dialog and frees it.
 */
#include "tributacao/forms/TfOtr_Consulta_Class_Fiscal_Ipi_Uf.h"

#include <QVBoxLayout>

#include "TAbsDtSrc.h"
#include "TPZ_Interface.h"
#include "uT_TipoComumException.h"

namespace {

constexpr TColunaTela kColunas[] = {
    {.Campo = "UF", .Titulo = "UF", .Largura = 50},
    {.Campo = "TRIB_NAC_PERCENTUAL", .Titulo = "Tributo Nacional", .Largura = 120},
    {.Campo = "TRIB_IMP_PERCENTUAL", .Titulo = "Tributo Importação", .Largura = 120},
    {.Campo = "TRIB_MUN_PERCENTUAL", .Titulo = "Tributo Municipal", .Largura = 120},
    {.Campo = "TRIB_EST_PERCENTUAL", .Titulo = "Tributo Estadual", .Largura = 120},
};

constexpr TControleTela kControles[] = {
    {.Nome = "DBGrid_Consulta", .Tipo = TTipoControle::GradeDetalhe, .Colunas = kColunas, .SomenteLeitura = true},
};

}  // namespace

TfOtr_Consulta_Class_Fiscal_Ipi_Uf::TfOtr_Consulta_Class_Fiscal_Ipi_Uf(TComponent *AOwner)
    : TModal(AOwner),
      FConsultaFiscal(TBase::Create<TCns_Classificacao_Fiscal_Ipi>(this)),
      FConstrutor(new TConstrutorTela(this, kControles))
{
    SetName(QStringLiteral("fOtr_Consulta_Class_Fiscal_Ipi_Uf"));
    SetCaption(QStringLiteral("Tabela \"Imposto da Transparência\""));
    SetKeyPreview(true);
    // Open on no classification, so the grid binds to the query's fields.
    FConsultaFiscal->SetClassificacaoFiscal(-1);
    FConsultaFiscal->Abrir();
    auto *lLayout = new QVBoxLayout(this);
    FConstrutor->Conteiner(QStringLiteral("Pn_Principal"), this, lLayout, 0, TPapelConteiner::Consulta, true, true);
    FConstrutor->Fonte(QString(), FConsultaFiscal->DataSource());
    FConstrutor->Montar();
    // Reads the two public fields at show time, so a change made while the dialog is visible has
    // no effect until the next show. The query is closed before its parameters change and opened
    // after them.
    OnShow = [this](QObject *) {
        FConsultaFiscal->Fechar();
        FConsultaFiscal->SetClassificacaoFiscal(FIdClassificacao);
        FConsultaFiscal->FiltraEmpresasUF = FiltraEmpresasUF;
        FConsultaFiscal->Abrir();
    };
    OnKeyDown = [this](QObject *Sender, int &Key, Qt::KeyboardModifiers Shift) {
        if (Key == Qt::Key_Escape) {
            Key = 0;
            Close();
            return;
        }
        TPZ_Interface::KeyDown(Sender, Key, Shift, false);
    };
    resize(600, 420);
}

TfOtr_Consulta_Class_Fiscal_Ipi_Uf::~TfOtr_Consulta_Class_Fiscal_Ipi_Uf()
{
    delete FConstrutor;
}

void TfOtr_Consulta_Class_Fiscal_Ipi_Uf::Mostrar(qint32 pIdClassificacao)
{
    // Checked before the dialog is created, so the refusal leaves nothing to free.
    if (pIdClassificacao == 0)
        throw TExceptionValidacao(QStringLiteral("Classificação Fiscal não cadastrada"));
    // Created without an owner, so this method has to delete it on both the normal and the failing
    // path.
    auto *f = TComponent::Create<TfOtr_Consulta_Class_Fiscal_Ipi_Uf>(nullptr);
    try {
        // Both fields must be set before ShowModal, because the show handler reads them.
        f->FIdClassificacao = pIdClassificacao;
        f->FiltraEmpresasUF = true;
        f->ShowModal();
    } catch (...) {
        delete f;
        throw;
    }
    delete f;
}
