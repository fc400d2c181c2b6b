#pragma once
#include <QString>

#include "boleto/bancos/DOZuBancoNumeroBradesco.h"

// Cresol SC/RS: Bradesco's number and name (237, correspondent 133), Uniprime's CNAB 400 with
// its own header, kinds, fine and motives of letters and digits; CNAB 240 remittances refused,
// CNAB 240 returns read by the base reader. The base of Cresol's class.
class TDOZuBancoCresolSCRS : public TDOZuBancoNumeroBradesco {
public:
    explicit TDOZuBancoCresolSCRS(TDOZuBanco *AOwner);

    QString CodMotivoRejeicaoToDescricao(TDOZuTipoOcorrencia ATipoOcorrencia, const QString &ACodMotivo) override;
    using TDOZuBancoClass::CodMotivoRejeicaoToDescricao;
    TDOZuTipoOcorrencia CodOcorrenciaToTipoRemessa(int ACodOcorrencia) override;
    QString MontarCampoCodigoCedente(const TDOZuTitulo &ATitulo) override;
    int DefinePosicaoAgenciaRetorno() override;
    const TLayoutCnabBoleto &LayoutCnab400() const override;
    QList<const TLayoutCnabBoleto *> LayoutsDoBanco() const override { return {&LayoutCnab400()}; }

    QString MovimentoRemessa(TDOZuTipoOcorrencia ATipo) const override;
    QString EspecieRemessa(const QString &AEspecie) const override;
    // A fine given as an amount goes as its percentage of the document.
    double PercentualMultaRemessa(const TDOZuTitulo &ATitulo) const override;
    // The agency as a whole number in four digits (its first four when it has five).
    QString AgenciaCodigoBarras() const override;
    void ConferirCodigoEmpresaRetorno(const QString &ACodigo) const override;
    int CodigoOcorrenciaRetorno400(const QString &ALinha, int ANumeroLinha) const override;
    void LerMotivosRetorno400(TContextoRetornoBoleto &c, const QString &ALinha) override;
};
