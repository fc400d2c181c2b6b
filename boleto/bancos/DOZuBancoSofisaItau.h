#pragma once
#include "boleto/bancos/DOZuBancoItau.h"

// Banco Sofisa as a correspondent (637) of Itaú, portfolio 109: Itaú's digit, barcode,
// printed fields and return reader, with a CNAB 400 header, a 444-character detail (the NF-e
// key at the end) and a message record of its own, returns under 637 and its own occurrence
// table. CNAB 240 is refused.
class TDOZuBancoSofisaItau final : public TDOZuBancoItau {
public:
    explicit TDOZuBancoSofisaItau(TDOZuBanco *AOwner);

    TDOZuTipoOcorrencia CodOcorrenciaToTipo(int ACodOcorrencia) override;
    QString TipoOcorrenciaToDescricao(TDOZuTipoOcorrencia ATipoOcorrencia) override;
    // The bank's motive texts by occurrence; offered to callers, the reader keeps Itaú's.
    static QString CodMotivoRejeicaoToDescricaoSofisa(TDOZuTipoOcorrencia ATipoOcorrencia, const QString &ACodMotivo);

    // "Não permitido para o layout deste banco."
    QString GerarRegistroHeader240(int ANumeroRemessa) override;
    // Portfolio 109 only; the title's instructions stay as they are, the protest instruction
    // "06" is written where the record needs it.
    void GerarRegistroTransacao400(const TDOZuTitulo &ATitulo, TStringList &ARemessa) override;
    // Read with the correspondent's number, restored afterwards.
    void LerRetorno400(TStringList &ARetorno) override;

    const TLayoutCnabBoleto &LayoutCnab400() const override;
    QList<const TLayoutCnabBoleto *> LayoutsDoBanco() const override { return {&LayoutCnab400()}; }
    QList<const TRetornoCnabBoleto *> RetornosDoBanco() const override { return {&RetornoCnab400()}; }

    struct TValoresSofisa {
        QString Movimento, Especie, Instrucao1, Instrucao2, Protesto, DiasMulta;
        qint64 Multa = 0;
    };
    const TValoresSofisa &ValoresSofisa() const { return FValoresSofisa; }

private:
    TValoresSofisa FValoresSofisa;
};
