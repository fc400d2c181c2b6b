#pragma once
#include <QString>

#include "boleto/TDOZuBancoClass.h"

// Banco Mercantil (389): a composed number of agency, variation, portfolio, number and
// módulo 11 digit that the barcode, the boleto and the CNAB 400 detail share; CNAB 400
// remittances only, returns through the base readers with the bank's tables.
class TDOZuBancoMercantil final : public TDOZuBancoClass {
public:
    explicit TDOZuBancoMercantil(TDOZuBanco *AOwner);

    // Agency (filled on the right to four), variation, portfolio, number (filled on the
    // right to six) and digit: fifteen characters with a two-character portfolio.
    QString ComporNossoNumero(const TDOZuTitulo &ATitulo);
    QString MontarCampoNossoNumero(const TDOZuTitulo &ATitulo) override;
    QString MontarCampoCodigoCedente(const TDOZuTitulo &ATitulo) override;

    TDOZuTipoOcorrencia CodOcorrenciaToTipo(int ACodOcorrencia) override;
    QString TipoOcorrenciaToCod(TDOZuTipoOcorrencia ATipoOcorrencia) override;
    QString TipoOcorrenciaToDescricao(TDOZuTipoOcorrencia ATipoOcorrencia) override;
    TDOZuTipoOcorrencia CodOcorrenciaToTipoRemessa(int ACodOcorrencia) override;
    QString TipoOcorrenciaToCodRemessa(TDOZuTipoOcorrencia ATipoOcorrencia) override;

    void GerarRegistroTransacao400(const TDOZuTitulo &ATitulo, TStringList &ARemessa) override;
    // "Não permitido para o layout deste banco.": the bank has no CNAB 240 remittance.
    QString GerarRegistroHeader240(int ANumeroRemessa) override;

    const TLayoutCnabBoleto &LayoutCnab400() const override;
    QList<const TLayoutCnabBoleto *> LayoutsDoBanco() const override { return {&LayoutCnab400()}; }

    // The variation: the assignor's two-character Modalidade, else "22".
    QString Variacao() const;

protected:
    QString MontarDocumentoDigitoVerificador(const TDOZuTitulo &ATitulo) override;
    QString DefineCampoLivreCodigoBarras(const TDOZuTitulo &ATitulo) override;
};
