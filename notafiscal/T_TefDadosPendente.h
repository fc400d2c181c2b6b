#pragma once
#include <QList>
#include <QString>
#include <QStringList>
#include <memory>
#include <vector>

#include "DateUtils.h"

// One card-terminal transaction still waiting for the document it pays.
struct TDadosPendente {
    QString DescricaoPagto;
    qint32 PedidoID = 0;
    QString NSU;
    int Bandeira = 61;    // TCartaoBandeira; 61 none
    int TipoCartao = 3;   // 0 debit, 1 credit, 2 voucher, 3 other
    qint32 QtdParcelas = 0;
    QString Rede;
    QStringList ImagemComprovante1aVia;
    QStringList ImagemComprovante2aVia;
    QString Credenciadora_CNPJ;
    QString CodigoAutorizTransacao;
    TDateTime DataTransacao = 0;
    double ValorTotal = 0;
    QString NroDocumento;
    QString UUID;
    double ValorDesconto = 0;
    double ValorSaque = 0;
    QString Bin;
    QString Instituicao;
    QString NomeCliente;
    QString CodigoEstabelecimento;
    QString NroCartao;
    qint32 FkTpPgto = 0;
    bool CarteiraDigital = false;
    QString CarteiraDigital_QRCode;
    QString CarteiraDigital_IdCarteiraDigital;
    QString CarteiraDigital_NomeCarteiraDigital;
    QString CarteiraDigital_CodigoPSP;
    QString CarteiraDigital_EndToEndID;
};

// The card-terminal transactions of the sale in progress, for the process. The
// terminal flow that fills the list is not part of this program yet.
class T_TefDadosPendente {
public:
    static T_TefDadosPendente *GetInstance();
    static void INICIALIZAR() { GetInstance(); }

    std::vector<std::unique_ptr<TDadosPendente>> &DadosPendente() { return FDadosPendente; }

    // The first transaction with this description (its own trimmed) and value
    // (both to 2 places) whose UUID is not in pRelacaoUUIDEncotrada;
    // "Dados Pendentes não encontrado !" when none is.
    TDadosPendente *GetDadosPendentes(const QString &pPgto, double pValor, const QString &pRelacaoUUIDEncotrada);

private:
    std::vector<std::unique_ptr<TDadosPendente>> FDadosPendente;
};

// The card-terminal test settings, TefHomologacao.ini beside the program. A
// missing file leaves the fields as they were; a date that does not read is 0.
class TOtr_HomologacaoTEF_INI {
public:
    static TOtr_HomologacaoTEF_INI *GetInstance();
    void LoadIni(const QString &pPasta);

    QString CNPJ;
    TDateTime DataValidade = 0;
};
