#pragma once
// What the two cancellation screens share: their grid's columns, the period kinds and the
// small accessors of unbound controls.
#include <QComboBox>
#include <QLineEdit>
#include <functional>

#include "DateUtils.h"
#include "StdCtrls.h"
#include "config/TSysCfg.h"
#include "config/TSysCfgGlobals.h"
#include "config/settings/TSysCfgGeral.h"
#include "ui/cadastro/TDescricaoTela.h"

class TAbsMemDataSet;
class TDataSource;

namespace CancelamentoTelas {

inline constexpr const char *kEmpresa = "EmpresaNotaCancelar";
inline constexpr const char *kTipoPedido = "TipoPedidoNotaCancelar";

inline constexpr TColunaTela kColunas[] = {
    {.Campo = "ID", .Titulo = "ID", .Largura = 60, .SomenteLeitura = true},
    {.Campo = "NRO_NOTA", .Titulo = "Nro. Nota", .Largura = 80, .SomenteLeitura = true},
    {.Campo = "LKP_RAZAO_SOCIAL", .Titulo = "Razão Social", .Largura = 300, .SomenteLeitura = true},
    {.Campo = "DATA_EMISSAO", .Titulo = "Data Emissão", .Largura = 90, .SomenteLeitura = true},
    {.Campo = "DATA_SAIDA_ENTRADA", .Titulo = "Saída/Entrada", .Largura = 90, .SomenteLeitura = true},
    {.Campo = "TOTAL_NOTA", .Titulo = "Total", .Largura = 90, .SomenteLeitura = true},
};

inline TItensTela TiposData(TBaseSistema *)
{
    return ItensDeTextos({QStringLiteral("Data Emissão"), QStringLiteral("Data Entrada/Saída")});
}

inline QString Texto(QWidget *w)
{
    auto *e = qobject_cast<QLineEdit *>(w);
    return e ? e->text() : QString();
}

inline void SetTexto(QWidget *w, const QString &pTexto)
{
    if (auto *e = qobject_cast<QLineEdit *>(w))
        e->setText(pTexto);
}

inline QComboBox *Combo(QWidget *w)
{
    return qobject_cast<QComboBox *>(w);
}

inline void Clique(TConstrutorTela *c, const char *pNome, std::function<void()> pAcao)
{
    if (auto *b = qobject_cast<TButton *>(c->Controle(QString::fromUtf8(pNome))))
        b->OnClick = [pAcao = std::move(pAcao)](QObject *) { pAcao(); };
}

inline TSysCfgGeral *Geral()
{
    return TSysCfgGlobals::ArvorePrincipal() && GSysCfg() ? GSysCfg()->Geral() : nullptr;
}

inline qint32 EmpresaPadrao()
{
    TSysCfgGeral *g = Geral();
    return g ? g->CfgDefault()->EmpresaId : 0;
}

// The company and order-type lookups of both screens, with the names shown beside them.
void DeclararPesquisas();

// The filters' record: the period's two dates, empty, bound to pFonte.
void CriarFiltros(TAbsMemDataSet &pFiltros, TDataSource &pFonte);
void ConfirmarFiltros(TAbsMemDataSet &pFiltros);
// Both dates of the period, or false when either is blank.
bool Periodo(TAbsMemDataSet &pFiltros, TDateTime &pIni, TDateTime &pFim);
// On show: the company edit open with several companies, the default company filled in.
void MostrarEmpresa(TConstrutorTela *c);
// The company typed; none moves the focus there and raises "Informe a Empresa!".
qint32 EmpresaInformada(TConstrutorTela *c);
// "Limpar Pesquisa [F4]" on what both screens have: the default company, no order type, no
// order, number 0, the first period kind.
void LimparFiltros(TConstrutorTela *c);
// A row's key (F4), else the standard handling of the form's keys.
void Teclas(TConstrutorTela *c, QObject *Sender, int &Key, Qt::KeyboardModifiers Shift);

// A key set by its lookup (not typed) shows its name at once, whether or not the edit is
// ever left afterwards.
inline void TextoAoEscolher(TConstrutorTela *c, const char *pNome)
{
    auto *e = qobject_cast<QLineEdit *>(c->Controle(QString::fromUtf8(pNome)));
    if (!e)
        return;
    QObject::connect(e, &QLineEdit::textChanged, e, [c, e, lNome = QString::fromUtf8(pNome)] {
        if (!e->isModified())
            c->MostrarTexto(lNome);
    });
}

}  // namespace CancelamentoTelas
