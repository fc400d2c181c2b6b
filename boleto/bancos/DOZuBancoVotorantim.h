/*
 * Declares the bank-specific side of billing: the printed numbers, the barcode's free field, the
 * occurrence codes and the record layouts, all as overrides the base class calls through.
 * Remittance and return layouts are reached through accessors that hand out references, which the
 * list methods pass on as pointers.
 */
#pragma once
#include <QString>

#include "boleto/TDOZuBancoClass.h"

// Banco Votorantim (655): a módulo 11 digit the files do not carry, the barcode of agreement,
// "500" and number, CNAB 400 and its return. CNAB 240 is refused.
class TDOZuBancoVotorantim : public TDOZuBancoClass {
public:
    explicit TDOZuBancoVotorantim(TDOZuBanco *AOwner);

    QString CalcularDigitoVerificador(const TDOZuTitulo &ATitulo) override;
    QString MontarCampoNossoNumero(const TDOZuTitulo &ATitulo) override;
    QString MontarCampoCodigoCedente(const TDOZuTitulo &ATitulo) override;

    TDOZuTipoOcorrencia CodOcorrenciaToTipo(int ACodOcorrencia) override;
    QString TipoOcorrenciaToCod(TDOZuTipoOcorrencia ATipoOcorrencia) override;
    QString TipoOcorrenciaToDescricao(TDOZuTipoOcorrencia ATipoOcorrencia) override;
    // An override declared here would hide the base's other overloads of this name; the using
    // declaration below keeps them callable.
    QString CodMotivoRejeicaoToDescricao(TDOZuTipoOcorrencia ATipoOcorrencia, int ACodMotivo) override;
    using TDOZuBancoClass::CodMotivoRejeicaoToDescricao;
    TDOZuTipoOcorrencia CodOcorrenciaToTipoRemessa(int ACodOcorrencia) override;

    QString GerarRegistroHeader240(int ANumeroRemessa) override;
    QString GerarRegistroTransacao240(const TDOZuTitulo &ATitulo) override;
    QString GerarRegistroTrailler240(TStringList &ARemessa) override;
    void LerRetorno240(TStringList &ARetorno) override;
    void GerarRegistroTransacao400(const TDOZuTitulo &ATitulo, TStringList &ARemessa) override;
    void ConferirBancoRetorno(const QString &AHeader, const TRetornoCnabBoleto &ARetorno) override;
    const TLayoutCnabBoleto &LayoutCnab400() const override;
    const TRetornoCnabBoleto &RetornoCnab400() const override;
    // The list holds the address of what LayoutCnab400() refers to, so that layout must outlive
    // the use of the list.
    QList<const TLayoutCnabBoleto *> LayoutsDoBanco() const override { return {&LayoutCnab400()}; }
    QList<const TRetornoCnabBoleto *> RetornosDoBanco() const override { return {&RetornoCnab400()}; }

    struct TValores {
        QString Movimento, Especie;
    };
    // Gives a reference into this object, so what the caller sees changes whenever FValores does.
    const TValores &Valores() const { return FValores; }

protected:
    QString DefineCampoLivreCodigoBarras(const TDOZuTitulo &ATitulo) override;

private:
    // Being noreturn, it has to leave by an exception or by ending the program; a caller that owes
    // a QString needs no return after it.
    [[noreturn]] void RecusarCnab240() const;
    TValores FValores;
};
