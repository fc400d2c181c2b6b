#pragma once
#include <QString>

#include "boleto/bancos/DOZuBancoUnicredRS.h"

// Unicred ES (136) on Unicred RS: the digit over the nosso número alone, its own code tables,
// CNAB 240 headers and protest and fine rules over Unicred RS's segments, its CNAB 400 detail
// and reader, and the complement-of-movement codes both returns describe reasons with.
class TDOZuBancoUnicredES : public TDOZuBancoUnicredRS {
public:
    explicit TDOZuBancoUnicredES(TDOZuBanco *AOwner);

    QString DefineCodigoProtesto(const TDOZuTitulo &ATitulo) override;
    int DefinePosicaoNossoNumeroRetorno() override;
    int DefineTamanhoNossoNumeroRetorno() override;
    QString DefineSeuNumeroRetorno240(const QString &ARetorno) override;
    QString DefinerCnpjCPFRetorno240(const QString &ARetorno) override;
    QString DefineNumeroDocumentoRetorno(const QString &ARetorno) override;
    void DefineRejeicaoComplementoRetorno(const QString &ALinha, TDOZuTitulo &ATitulo) override;
    void DefineCanalLiquidacaoRetorno240(const QString &ALinha, TDOZuTitulo &ATitulo) override;
    QString TipoOcorrenciaToDescricao(TDOZuTipoOcorrencia ATipoOcorrencia) override;
    TDOZuTipoOcorrencia CodOcorrenciaToTipo(int ACodOcorrencia) override;
    QString TipoOcorrenciaToCod(TDOZuTipoOcorrencia ATipoOcorrencia) override;
    QString CodMotivoRejeicaoToDescricao(TDOZuTipoOcorrencia ATipoOcorrencia, int ACodMotivo) override;
    using TDOZuBancoClass::CodMotivoRejeicaoToDescricao;
    TDOZuTipoOcorrencia CodOcorrenciaToTipoRemessa(int ACodOcorrencia) override;
    QString TipoOcorrenciaToCodRemessa(TDOZuTipoOcorrencia ATipoOcorrencia) override;
    QString MontarCampoNossoNumero(const TDOZuTitulo &ATitulo) override;
    QString GerarRegistroHeader240(int ANumeroRemessa) override;
    void GerarRegistroTransacao400(const TDOZuTitulo &ATitulo, TStringList &ARemessa) override;
    void LerRetorno400(TStringList &ARetorno) override;
    void LerRetorno240(TStringList &ARetorno) override;
    const TLayoutCnabBoleto &LayoutCnab240() const override;
    const TLayoutCnabBoleto &LayoutCnab400() const override;
    const TRetornoCnabBoleto &RetornoCnab400() const override;

    // "S" for a pledged title of the 85 file version, "N" for another, a blank for other versions.
    QString DefineCaucionada(const TDOZuTitulo &ATitulo) const;
    QString DefineCodigoMulta400(TDOZuCodigoMulta ACodigo) const;
    QString DefineCodigoMoraJuros400(TDOZuCodigoJuros ACodigo, const Currency &AValor) const;
    QString DefineCodigoDesconto400(TDOZuCodigoDesconto ACodigo) const;
    QString CodigoLiquidacaoDescricao(int ACodigo) const;
    QString CodComplementoMovimento(const QString &ACodigo) const;
    // The bank's name in the headers: "UNICRED" under lot version 944.
    QString NomeBancoHeader() const;

protected:
    QString MontarDocumentoDigitoVerificador(const TDOZuTitulo &ATitulo) override;
    void PrepararTitulo240(const TDOZuTitulo &ATitulo) override;
    void PrepararTitulo400(const TDOZuTitulo &ATitulo) override;

private:
    // The fine of a fixed code as the amount the percentage gives, cut (not rounded) to cents.
    static qint64 MultaTruncada(const TDOZuTitulo &ATitulo);
};
