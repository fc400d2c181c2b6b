#pragma once
#include "TBaseSistema.h"
#include "links/uT_TipoCadastroSimplificado.h"

// One entity for every small code table of the quick registration: switching
// its kind points it at that table, its generator and description column.
class TCad_CadastroInfoSimplificado : public TBaseSistema {
public:
    using TBaseSistema::TBaseSistema;

    QString CampoTexto() const { return FCampoTexto; }
    TCadSimpTipoLkp TipoLookup() const { return FTipoLookup; }
    void SetTipoLookup(TCadSimpTipoLkp pTipo);
    qint32 ValorTipo() const { return FValorTipo; }
    void SetValorTipo(qint32 pValor) { FValorTipo = pValor; }
    const TabsGetFieldName &OnGetTipoCampo() const { return FOnGetTipoCampo; }
    const TabsGetFieldValor &OnGetTipoValor() const { return FOnGetTipoValor; }

    // The key of a row of this kind whose description is the one typed (blanks
    // around it ignored), 0 when there is none.
    qint32 Validar();
    // The columns a kind fills on a new row.
    void CamposExtras();
    qint32 IDGerado();
    // Cost centres: account key, a full stop and the item code with two digits ("12.03").
    QString CCusto();

protected:
    void CreateBefore() override;
    void CreateAfter() override;

private:
    void Configurar(const TSimplificadoTipoLkp &pEntrada);
    QString FCampoTexto = QStringLiteral("DESCRICAO");
    TCadSimpTipoLkp FTipoLookup = TpLkp_RamoAtividade;
    qint32 FCadContasGerado = 0;
    TabsGetFieldName FOnGetTipoCampo;
    TabsGetFieldValor FOnGetTipoValor;
    qint32 FValorTipo = 0;
};
