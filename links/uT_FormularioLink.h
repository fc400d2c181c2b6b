#pragma once
#include <QString>
#include <QStringList>
#include <functional>

#include "Variant.h"
#include "enums/TRelDinamicoTipoLkp.h"
#include "enums/TTipoCadastro.h"
#include "enums/TTipoLookup.h"
#include "enums/TTipoProduto.h"

class TBaseSistema;
class TDataSet;
class TComponent;

// Which registration screen a lookup link opens: by the looked-up table and
// lookup kind (captions bound to a field), or by the lookup kind of a button
// edit. A form name is a class name compared ignoring case; empty means none.
namespace uT_FormularioLink {

// What the caption link resolved before asking for the screen.
struct TContextoTabela {
    TTipoLookup TipoLookup = TpLk_Generico;
    bool Entrada = false;           // the party is a supplier
    bool EntradaServico = false;    // the service invoice is an incoming one
    Variant ValorTipo;              // handed to the screen with the key
    int TipoPedido = -1;            // the data set's LKP_TP_TIPO (orders), -1 without it
    int TipoProduto = 0;            // PRODUTO.TIPO of the key (generic product lookups)
    int ValorCampo = 0;             // the key field's integer (cost centres, service lists)
};

// The screen for table pTabela (an alias after a blank is dropped).
QString FormPorTabela(const QString &pTabela, TContextoTabela &pContexto);
// The screens a caption link over pTabela may open, whatever the record (the
// link shows only while one of them is registered).
QStringList FormsPossiveisPorTabela(const QString &pTabela, TTipoLookup pTipo);

// What a button edit's link needs of its screen to pick a form by callbacks.
struct TContextoTipo {
    QString Texto;         // the edit's text
    QString Caption;       // the caption label's text
    Variant ValorTipo;
    std::function<TTipoCadastro(TTipoCadastro pInicial)> OperacaoCadastro;
    std::function<int(int pInicial)> OperacaoProduto;      // TTipoProduto
    std::function<int(int pInicial)> OperacaoProdutoTipo;  // TProdutoTipo
    std::function<void()> ValidaCadastro;
    bool ComCallbacks = true;  // false: the bound twin, without callback rows
};
QString FormPorTipo(TRelDinamicoTipoLkp pTipo, TContextoTipo &pContexto);

// Extensions may name the screen before the tables are read (nothing sets them here).
struct T_DynamicLabelOpEsp {
    std::function<void(TTipoLookup &, QString &pTabela, int &pValor, QString &pResultado)> OnLinkDynamicLabel;
    std::function<void(TRelDinamicoTipoLkp &, QString &pTabela, int &pValor, QString &pResultado)> OnDynamicLabel;
    static T_DynamicLabelOpEsp &Instancia();
};

// The entity whose rows pDataSet holds: its owner, else the one among pDono's
// entities (and theirs) that keeps it.
TBaseSistema *EntidadeDoDataSet(TDataSet *pDataSet, TComponent *pDono);

}  // namespace uT_FormularioLink

// The four screens only the super-administrator opens.
class T_Validacao {
public:
    // Raises "Você não tem permissão para acessar esta tela!" when pForm is one of them
    // and the authorisation is refused; any other screen passes without a question.
    static void ValidaSuperAdmin(const QString &pForm);
    // Tests and the start path: how the authorisation is asked (the login's by default).
    static std::function<bool()> &Autorizacao();
};
