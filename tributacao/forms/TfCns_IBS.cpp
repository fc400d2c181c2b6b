/*
 * Shows the IBS rates in two read-only grid dialogs, one by state and one by municipality. Both
 * constructors create their query and a screen builder over a constant control table, then pass
 * them to Montar, which opens the query, binds the grid to it and sets the show and key handlers.
 * The query runs again at show time, so the user does not see the rows fetched while the dialog
 * was being built.
 */
#include "tributacao/forms/TfCns_IBS.h"

#include <QVBoxLayout>

#include "TAbsDtSrc.h"
#include "TPZ_Interface.h"

namespace {

constexpr TColunaTela kColunasUF[] = {
    {.Campo = "UF", .Titulo = "UF", .Largura = 50},
    {.Campo = "ALIQUOTA", .Titulo = "% IBS", .Largura = 90},
};
constexpr TControleTela kUF[] = {
    {.Nome = "DBGrid_IBS", .Tipo = TTipoControle::GradeDetalhe, .Colunas = kColunasUF, .SomenteLeitura = true},
};

constexpr TColunaTela kColunasMun[] = {
    {.Campo = "CODIGO_MUNICIPIO", .Titulo = "Cód. Município", .Largura = 100},
    {.Campo = "LKP_MUNICIPIO", .Titulo = "Município", .Largura = 220},
    {.Campo = "IBS_MUN_ALIQUOTA", .Titulo = "% IBS", .Largura = 90},
};
constexpr TControleTela kMun[] = {
    {.Nome = "DBGrid_IBS", .Tipo = TTipoControle::GradeDetalhe, .Colunas = kColunasMun, .SomenteLeitura = true},
};

// The grid over the open query; Escape closes, the rest goes to the shared keys.
void Montar(TForm *pForm, TConstrutorTela *pConstrutor, TBasePesquisaCursor *pConsulta)
{
    pForm->SetKeyPreview(true);
    // Has to come before the builder runs, because the grid binds to the fields of an open query.
    pConsulta->Abrir();
    auto *lLayout = new QVBoxLayout(pForm);
    pConstrutor->Conteiner(QStringLiteral("Pn_Principal"), pForm, lLayout, 0, TPapelConteiner::Consulta, true, true);
    pConstrutor->Fonte(QString(), pConsulta->DataSource());
    pConstrutor->Montar();
    // Closing first makes Abrir run the query anew; the open above served the binding.
    pForm->OnShow = [pConsulta](QObject *) {
        pConsulta->Fechar();
        pConsulta->Abrir();
    };
    pForm->OnKeyDown = [pForm](QObject *Sender, int &Key, Qt::KeyboardModifiers Shift) {
        if (Key == Qt::Key_Escape) {
            // Key is a reference, so zeroing it leaves the caller no Escape to act on after the
            // close.
            Key = 0;
            pForm->Close();
            return;
        }
        TPZ_Interface::KeyDown(Sender, Key, Shift, false);
    };
}

}  // namespace

TfCns_IBSUF::TfCns_IBSUF(TComponent *AOwner)
    : TModal(AOwner), FCnsIBSUF(TBase::Create<TCns_IBSUF>(this)), FConstrutor(new TConstrutorTela(this, kUF))
{
    SetName(QStringLiteral("fCns_IBSUF"));
    SetCaption(QStringLiteral("Consulta de IBS UF"));
    Montar(this, FConstrutor, FCnsIBSUF);
    resize(260, 560);
}

TfCns_IBSUF::~TfCns_IBSUF()
{
    delete FConstrutor;
}

TfCns_IBSMun::TfCns_IBSMun(TComponent *AOwner)
    : TForm(AOwner), FCnsIBSMun(TBase::Create<TCns_IBSMun>(this)), FConstrutor(new TConstrutorTela(this, kMun))
{
    SetName(QStringLiteral("fCns_IBSMun"));
    SetCaption(QStringLiteral("IBS Municipal"));
    Montar(this, FConstrutor, FCnsIBSMun);
    resize(480, 420);
}

TfCns_IBSMun::~TfCns_IBSMun()
{
    delete FConstrutor;
}
