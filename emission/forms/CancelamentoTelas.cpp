/*
 * Carries out what the two cancellation screens have in common: registering their lookups, keeping
 * the period in a one-row memory record, and filling, reading and clearing the unbound edits by
 * control name. CriarFiltros has to run before Periodo or ConfirmarFiltros, which work on the
 * record it creates. The company default comes from the settings tree, where 0 means there is
 * none.
 */
#include "emission/forms/CancelamentoTelas.h"

#include "Auxiliares.h"
#include "TAbsMemDataSet.h"
#include "TDataSource.h"
#include "TField.h"
#include "TPZ_Interface.h"
#include "TPesquisasNomeadas.h"
#include "consulta/TTextosChave.h"
#include "consulta/bPZ_Consulta.h"
#include "uT_TipoComumException.h"

namespace CancelamentoTelas {

void DeclararPesquisas()
{
    TPesquisasNomeadas &c = TPesquisasNomeadas::Catalogo();
    // The catalogue is shared, so the screen opened second finds the names declared and leaves
    // them alone.
    if (!c.Contem(S(kEmpresa)))
        c.Declarar(S(kEmpresa), [] { return Variant(TPZ_Consulta::Empresa()); }, TextosChave::EmpresaNome);
    if (!c.Contem(S(kTipoPedido)))
        c.Declarar(S(kTipoPedido), [] { return Variant(TPZ_Consulta::TipoPedido(QString(), true, false)); },
                   TextosChave::TipoPedido);
}

void CriarFiltros(TAbsMemDataSet &pFiltros, TDataSource &pFonte)
{
    pFiltros.FieldDefs().Add(S("DATA_INI"), ftDate, 0, false);
    pFiltros.FieldDefs().Add(S("DATA_FIM"), ftDate, 0, false);
    // The columns must be defined before the data set is created. The blank row posted next gives
    // the bound date edits a record to write to.
    pFiltros.CreateDataSet();
    pFiltros.Append();
    pFiltros.Post();
    pFonte.SetDataSet(&pFiltros);
}

void ConfirmarFiltros(TAbsMemDataSet &pFiltros)
{
    if (pFiltros.State() == dsEdit || pFiltros.State() == dsInsert)
        pFiltros.Post();
}

bool Periodo(TAbsMemDataSet &pFiltros, TDateTime &pIni, TDateTime &pFim)
{
    // A date still pending in the edit state is posted first, so the values read below include it.
    // When either date is null the output arguments keep what they held.
    ConfirmarFiltros(pFiltros);
    TField *i = pFiltros.FieldByName(S("DATA_INI"));
    TField *f = pFiltros.FieldByName(S("DATA_FIM"));
    if (i->IsNull() || f->IsNull())
        return false;
    pIni = i->AsDateTime();
    pFim = f->AsDateTime();
    return true;
}

void MostrarEmpresa(TConstrutorTela *c)
{
    TSysCfgGeral *g = Geral();
    if (QWidget *e = c->Controle(S("BtnEd_Empresa"))) {
        e->setEnabled(g && g->MultiEmpresa);
        // Fills in the default only where nothing is typed, so showing the screen again keeps the
        // operator's choice.
        if (EmpresaPadrao() != 0 && Texto(e).trimmed().isEmpty())
            SetTexto(e, QString::number(EmpresaPadrao()));
    }
}

qint32 EmpresaInformada(TConstrutorTela *c)
{
    QWidget *e = c->Controle(S("BtnEd_Empresa"));
    if (Texto(e).trimmed().isEmpty()) {
        TPZ_Interface::SetFocus(e);
        throw TExceptionValidacao(S("Informe a Empresa!"));
    }
    // Text that is not a whole number comes out as 0, as QString::toInt defines.
    return Texto(e).trimmed().toInt();
}

void LimparFiltros(TConstrutorTela *c)
{
    const qint32 lEmpresa = EmpresaPadrao();
    SetTexto(c->Controle(S("BtnEd_Empresa")), lEmpresa != 0 ? QString::number(lEmpresa) : QString());
    SetTexto(c->Controle(S("BtnEd_TipoPedido")), QString());
    SetTexto(c->Controle(S("Ed_Pedido")), QString());
    SetTexto(c->Controle(S("NumEd_NroNota")), S("0"));
    Combo(c->Controle(S("CmbBox_TipoData")))->setCurrentIndex(0);
}

void Teclas(TConstrutorTela *c, QObject *Sender, int &Key, Qt::KeyboardModifiers Shift)
{
    if (c->Tecla(Key, Shift)) {
        // Zeroing the key marks it as consumed, so the caller does not handle it a second time.
        Key = 0;
        return;
    }
    TPZ_Interface::KeyDown(Sender, Key, Shift, true);
}

}  // namespace CancelamentoTelas
