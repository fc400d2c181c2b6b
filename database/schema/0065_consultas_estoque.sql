SET TERM ^ ;

/* What the product, stock and order lookups call from inside their SQL: the
   balances of a company's products left in ESTOQUE_TEMP, the lots of a product
   with what is left of each, and the numeric part of an order number.

   Tables of other work are created when missing and their columns added when
   missing, so either order of the scripts composes. */

/* The balances a stock search fills and reads. Its rows belong to the
   transaction that wrote them, so two workstations' searches never see, delete
   or lock each other's rows, and a search rolled back leaves none behind. */
EXECUTE BLOCK AS
BEGIN
    IF (NOT EXISTS(SELECT 1 FROM RDB$RELATIONS WHERE RDB$RELATION_NAME = 'ESTOQUE_TEMP')) THEN
        EXECUTE STATEMENT 'CREATE GLOBAL TEMPORARY TABLE ESTOQUE_TEMP (PRODUTO_ID INTEGER, EMPRESA_ID INTEGER, ' ||
                          'SALDO D_QUANTIDADE) ON COMMIT DELETE ROWS';
END^

EXECUTE BLOCK AS
BEGIN
    IF (NOT EXISTS(SELECT 1 FROM RDB$INDICES WHERE RDB$INDEX_NAME = 'IX_ESTOQUE_TEMP_PRODUTO')) THEN
        EXECUTE STATEMENT 'CREATE INDEX IX_ESTOQUE_TEMP_PRODUTO ON ESTOQUE_TEMP (PRODUTO_ID)';
    /* The balances of one company are read without walking every company's rows. */
    IF (NOT EXISTS(SELECT 1 FROM RDB$INDICES WHERE RDB$INDEX_NAME = 'IX_PRODUTO_ESTOQUE_CACHE_EMP')) THEN
        EXECUTE STATEMENT 'CREATE INDEX IX_PRODUTO_ESTOQUE_CACHE_EMP ON PRODUTO_ESTOQUE_CACHE (FK_EMPRESA, FK_PRODUTO)';
END^

/* Lots: their dates, and what each order item took of or brought to a lot. */
EXECUTE BLOCK AS
DECLARE VARIABLE D VARCHAR(16000) CHARACTER SET NONE = '';
BEGIN
    EXECUTE PROCEDURE SP_CRIA_TABELA('PRODUTO_LOTE', 'ID');
    D = D || COALESCE(FN_ADICIONA_COLUNA('PRODUTO_LOTE', 'FK_PRODUTO', 'INTEGER'), '');
    D = D || COALESCE(FN_ADICIONA_COLUNA('PRODUTO_LOTE', 'NRO_LOTE', 'VARCHAR(60)'), '');
    D = D || COALESCE(FN_ADICIONA_COLUNA('PRODUTO_LOTE', 'DATA_FABRICACAO', 'DATE'), '');
    D = D || COALESCE(FN_ADICIONA_COLUNA('PRODUTO_LOTE', 'DATA_VALIDADE', 'DATE'), '');
    IF (D <> '') THEN
        EXECUTE STATEMENT 'ALTER TABLE PRODUTO_LOTE ' || SUBSTRING(D FROM 2);

    D = '';
    EXECUTE PROCEDURE SP_CRIA_TABELA('PEDIDO_ITEM_LOTE', 'ID');
    D = D || COALESCE(FN_ADICIONA_COLUNA('PEDIDO_ITEM_LOTE', 'FK_PEDIDO_ITEM', 'INTEGER'), '');
    D = D || COALESCE(FN_ADICIONA_COLUNA('PEDIDO_ITEM_LOTE', 'FK_PRODUTO_LOTE', 'INTEGER'), '');
    D = D || COALESCE(FN_ADICIONA_COLUNA('PEDIDO_ITEM_LOTE', 'QUANTIDADE', 'D_QUANTIDADE'), '');
    IF (D <> '') THEN
        EXECUTE STATEMENT 'ALTER TABLE PEDIDO_ITEM_LOTE ' || SUBSTRING(D FROM 2);
    EXECUTE PROCEDURE SP_CRIA_SEQUENCIA('GEN_PEDIDO_ITEM_LOTE_ID');
    IF (NOT EXISTS(SELECT 1 FROM RDB$INDICES WHERE RDB$INDEX_NAME = 'IX_PEDIDO_ITEM_LOTE_LOTE')) THEN
        EXECUTE STATEMENT 'CREATE INDEX IX_PEDIDO_ITEM_LOTE_LOTE ON PEDIDO_ITEM_LOTE (FK_PRODUTO_LOTE)';
END^

/* The registers the order and product lookups read. */
EXECUTE BLOCK AS
DECLARE VARIABLE D VARCHAR(16000) CHARACTER SET NONE = '';
BEGIN
    EXECUTE PROCEDURE SP_CRIA_TABELA('PEDIDO_ENTREGA', 'ID');
    D = D || COALESCE(FN_ADICIONA_COLUNA('PEDIDO_ENTREGA', 'FK_PEDIDO_ITEM', 'INTEGER'), '');
    D = D || COALESCE(FN_ADICIONA_COLUNA('PEDIDO_ENTREGA', 'DATA_HORA', 'TIMESTAMP'), '');
    D = D || COALESCE(FN_ADICIONA_COLUNA('PEDIDO_ENTREGA', 'QUANTIDADE', 'D_QUANTIDADE'), '');
    IF (D <> '') THEN
        EXECUTE STATEMENT 'ALTER TABLE PEDIDO_ENTREGA ' || SUBSTRING(D FROM 2);

    D = '';
    EXECUTE PROCEDURE SP_CRIA_TABELA('PEDIDO_ENCOMENDA', 'ID');
    D = D || COALESCE(FN_ADICIONA_COLUNA('PEDIDO_ENCOMENDA', 'FK_PEDIDO_ENCOMENDA', 'INTEGER'), '');
    D = D || COALESCE(FN_ADICIONA_COLUNA('PEDIDO_ENCOMENDA', 'FK_PEDIDO_VENDA', 'INTEGER'), '');
    D = D || COALESCE(FN_ADICIONA_COLUNA('PEDIDO_ENCOMENDA', 'VALOR_ADIANTAMENTO', 'D_VALOR'), '');
    D = D || COALESCE(FN_ADICIONA_COLUNA('PEDIDO_ENCOMENDA', 'STATUS', 'SMALLINT'), '');
    IF (D <> '') THEN
        EXECUTE STATEMENT 'ALTER TABLE PEDIDO_ENCOMENDA ' || SUBSTRING(D FROM 2);

    D = '';
    EXECUTE PROCEDURE SP_CRIA_TABELA('PRODUTO_COMODATO', 'ID');
    D = D || COALESCE(FN_ADICIONA_COLUNA('PRODUTO_COMODATO', 'FK_PRODUTO_COMODATO', 'INTEGER'), '');
    IF (D <> '') THEN
        EXECUTE STATEMENT 'ALTER TABLE PRODUTO_COMODATO ' || SUBSTRING(D FROM 2);

    D = '';
    EXECUTE PROCEDURE SP_CRIA_TABELA('COMODATO_MOVIMENTO', 'ID');
    D = D || COALESCE(FN_ADICIONA_COLUNA('COMODATO_MOVIMENTO', 'FK_MOV_VENDA', 'INTEGER'), '');
    IF (D <> '') THEN
        EXECUTE STATEMENT 'ALTER TABLE COMODATO_MOVIMENTO ' || SUBSTRING(D FROM 2);

    D = '';
    EXECUTE PROCEDURE SP_CRIA_TABELA('PRE_CAIXA_ITEM', 'ID');
    D = D || COALESCE(FN_ADICIONA_COLUNA('PRE_CAIXA_ITEM', 'FK_PEDIDO', 'INTEGER'), '');
    D = D || COALESCE(FN_ADICIONA_COLUNA('PRE_CAIXA_ITEM', 'FK_TIPO_PAGAMENTO', 'INTEGER'), '');
    IF (D <> '') THEN
        EXECUTE STATEMENT 'ALTER TABLE PRE_CAIXA_ITEM ' || SUBSTRING(D FROM 2);

    D = '';
    EXECUTE PROCEDURE SP_CRIA_TABELA('PEDIDO_FILA_TIPO', 'ID');
    D = D || COALESCE(FN_ADICIONA_COLUNA('PEDIDO_FILA_TIPO', 'DESCRICAO', 'VARCHAR(100)'), '');
    IF (D <> '') THEN
        EXECUTE STATEMENT 'ALTER TABLE PEDIDO_FILA_TIPO ' || SUBSTRING(D FROM 2);

    D = '';
    EXECUTE PROCEDURE SP_CRIA_TABELA('VENDA_PRE', 'ID');
    D = D || COALESCE(FN_ADICIONA_COLUNA('VENDA_PRE', 'FK_CADASTRO', 'INTEGER'), '');
    D = D || COALESCE(FN_ADICIONA_COLUNA('VENDA_PRE', 'FK_TERMINAL', 'INTEGER'), '');
    D = D || COALESCE(FN_ADICIONA_COLUNA('VENDA_PRE', 'NRO_PREVENDA', 'VARCHAR(20)'), '');
    D = D || COALESCE(FN_ADICIONA_COLUNA('VENDA_PRE', 'DATA_EMISSAO', 'DATE'), '');
    D = D || COALESCE(FN_ADICIONA_COLUNA('VENDA_PRE', 'TOTAL_PEDIDO', 'D_VALOR'), '');
    IF (D <> '') THEN
        EXECUTE STATEMENT 'ALTER TABLE VENDA_PRE ' || SUBSTRING(D FROM 2);

    D = '';
    D = D || COALESCE(FN_ADICIONA_COLUNA('CAIXA_ITEM', 'TIPO_PAGAMENTO', 'SMALLINT'), '');
    D = D || COALESCE(FN_ADICIONA_COLUNA('CAIXA_ITEM', 'ENTRADA_SAIDA', 'SMALLINT'), '');
    IF (D <> '') THEN
        EXECUTE STATEMENT 'ALTER TABLE CAIXA_ITEM ' || SUBSTRING(D FROM 2);

    D = '';
    D = D || COALESCE(FN_ADICIONA_COLUNA('PEDIDO_SITUACAO', 'STATUS', 'SMALLINT DEFAULT 0'), '');
    IF (D <> '') THEN
        EXECUTE STATEMENT 'ALTER TABLE PEDIDO_SITUACAO ' || SUBSTRING(D FROM 2);

    D = '';
    D = D || COALESCE(FN_ADICIONA_COLUNA('PRODUTO_KIT', 'DESCRICAO', 'VARCHAR(100)'), '');
    D = D || COALESCE(FN_ADICIONA_COLUNA('PRODUTO_KIT', 'VALOR_UNITARIO', 'D_VALOR_UNITARIO'), '');
    IF (D <> '') THEN
        EXECUTE STATEMENT 'ALTER TABLE PRODUTO_KIT ' || SUBSTRING(D FROM 2);

    D = '';
    D = D || COALESCE(FN_ADICIONA_COLUNA('PRODUTO_LISTA', 'DATA_EVENTO', 'DATE'), '');
    IF (D <> '') THEN
        EXECUTE STATEMENT 'ALTER TABLE PRODUTO_LISTA ' || SUBSTRING(D FROM 2);

    D = '';
    D = D || COALESCE(FN_ADICIONA_COLUNA('PRODUTO_MARCA', 'CODIGO', 'INTEGER'), '');
    IF (D <> '') THEN
        EXECUTE STATEMENT 'ALTER TABLE PRODUTO_MARCA ' || SUBSTRING(D FROM 2);

    /* Grades: their records, the products they hold, prices and suppliers. */
    D = '';
    EXECUTE PROCEDURE SP_CRIA_TABELA('PRODUTO_GRADE', 'ID');
    D = D || COALESCE(FN_ADICIONA_COLUNA('PRODUTO_GRADE', 'DESCRICAO', 'VARCHAR(120)'), '');
    D = D || COALESCE(FN_ADICIONA_COLUNA('PRODUTO_GRADE', 'REFERENCIA', 'VARCHAR(60)'), '');
    D = D || COALESCE(FN_ADICIONA_COLUNA('PRODUTO_GRADE', 'OBSERVACAO', 'VARCHAR(500)'), '');
    D = D || COALESCE(FN_ADICIONA_COLUNA('PRODUTO_GRADE', 'STATUS', 'SMALLINT DEFAULT 0'), '');
    D = D || COALESCE(FN_ADICIONA_COLUNA('PRODUTO_GRADE', 'FK_PRODUTO_MARCA', 'INTEGER'), '');
    IF (D <> '') THEN
        EXECUTE STATEMENT 'ALTER TABLE PRODUTO_GRADE ' || SUBSTRING(D FROM 2);

    D = '';
    EXECUTE PROCEDURE SP_CRIA_TABELA('PRODUTO_GRADE_ITEM', 'ID');
    D = D || COALESCE(FN_ADICIONA_COLUNA('PRODUTO_GRADE_ITEM', 'FK_PRODUTO_GRADE', 'INTEGER'), '');
    D = D || COALESCE(FN_ADICIONA_COLUNA('PRODUTO_GRADE_ITEM', 'FK_PRODUTO', 'INTEGER'), '');
    IF (D <> '') THEN
        EXECUTE STATEMENT 'ALTER TABLE PRODUTO_GRADE_ITEM ' || SUBSTRING(D FROM 2);

    D = '';
    EXECUTE PROCEDURE SP_CRIA_TABELA('PRODUTO_GRADE_VALOR', 'ID');
    D = D || COALESCE(FN_ADICIONA_COLUNA('PRODUTO_GRADE_VALOR', 'FK_PRODUTO_GRADE', 'INTEGER'), '');
    D = D || COALESCE(FN_ADICIONA_COLUNA('PRODUTO_GRADE_VALOR', 'FK_TABELA_PRECO', 'INTEGER'), '');
    D = D || COALESCE(FN_ADICIONA_COLUNA('PRODUTO_GRADE_VALOR', 'VALOR', 'D_VALOR_UNITARIO'), '');
    IF (D <> '') THEN
        EXECUTE STATEMENT 'ALTER TABLE PRODUTO_GRADE_VALOR ' || SUBSTRING(D FROM 2);

    D = '';
    EXECUTE PROCEDURE SP_CRIA_TABELA('PRODUTO_GRADE_FORNECEDOR', 'ID');
    D = D || COALESCE(FN_ADICIONA_COLUNA('PRODUTO_GRADE_FORNECEDOR', 'FK_PRODUTO_GRADE', 'INTEGER'), '');
    D = D || COALESCE(FN_ADICIONA_COLUNA('PRODUTO_GRADE_FORNECEDOR', 'FK_FORNECEDOR', 'INTEGER'), '');
    D = D || COALESCE(FN_ADICIONA_COLUNA('PRODUTO_GRADE_FORNECEDOR', 'NRO_FABRICANTE', 'VARCHAR(60)'), '');
    IF (D <> '') THEN
        EXECUTE STATEMENT 'ALTER TABLE PRODUTO_GRADE_FORNECEDOR ' || SUBSTRING(D FROM 2);

    D = '';
    D = D || COALESCE(FN_ADICIONA_COLUNA('PEDIDO', 'SEU_NRO_PEDIDO', 'VARCHAR(20)'), '');
    D = D || COALESCE(FN_ADICIONA_COLUNA('PEDIDO', 'FK_SYS_CONTROLE_ENTREGA_TIPO', 'INTEGER'), '');
    IF (D <> '') THEN
        EXECUTE STATEMENT 'ALTER TABLE PEDIDO ' || SUBSTRING(D FROM 2);
END^

/* The stock condition a search may hand over: the text the search form builds
   from the stock patterns of the product lookups, and nothing else. */
CREATE OR ALTER EXCEPTION E_ESTOQUE_CONDICAO 'Condicao de estoque nao aceita'^

/* True when the text is "1=1" followed only by " and (...)" or " and ..."
   pieces, each a product pattern of the lookups compared with a quoted text or
   a whole number, or the balance compared with a number. Anything else is
   refused, so the text that then runs can hold no statement of its own. */
CREATE OR ALTER FUNCTION FN_ESTOQUE_CONDICAO_VALIDA (CONDICAO VARCHAR(8000))
RETURNS SMALLINT
AS
DECLARE VARIABLE R VARCHAR(8000);
DECLARE VARIABLE P VARCHAR(200);
DECLARE VARIABLE FECHA VARCHAR(2);
DECLARE VARIABLE ACHOU SMALLINT;
DECLARE VARIABLE PARENTESE SMALLINT;
DECLARE VARIABLE SALDO SMALLINT;
DECLARE VARIABLE I INTEGER;
DECLARE VARIABLE N INTEGER;
DECLARE VARIABLE DIGITOS INTEGER;
BEGIN
    R = TRIM(COALESCE(CONDICAO, ''));
    IF (R = '') THEN
        RETURN 1;
    IF (R NOT STARTING WITH '1=1') THEN
        RETURN 0;
    R = SUBSTRING(R FROM 4);
    WHILE (R <> '') DO
    BEGIN
        IF (R STARTING WITH ' and (') THEN
        BEGIN
            PARENTESE = 1;
            R = SUBSTRING(R FROM 7);
        END
        ELSE IF (R STARTING WITH ' and ') THEN
        BEGIN
            PARENTESE = 0;
            R = SUBSTRING(R FROM 6);
        END
        ELSE
            RETURN 0;

        ACHOU = 0;
        SALDO = 0;
        FECHA = '';
        FOR SELECT P, F FROM (
                SELECT 'upper(Pr.DESCRICAO) ' P, '' F FROM RDB$DATABASE UNION ALL
                SELECT 'upper(Pr.REFERENCIA) ', '' FROM RDB$DATABASE UNION ALL
                SELECT 'upper(Pr.OBSERVACAO) ', '' FROM RDB$DATABASE UNION ALL
                SELECT 'Pr.id ', '' FROM RDB$DATABASE UNION ALL
                SELECT 'exists(select pcb.id from produto_codigo_barra pcb where pcb.fk_produto = pr.id and ' ||
                       'upper(pcb.codigo_barra) ', ')' FROM RDB$DATABASE UNION ALL
                SELECT 'exists(select pfn.id from produto_fornecedor pfn where pfn.fk_produto = pr.id and ' ||
                       'upper(pfn.nro_fabricante)  ', ')' FROM RDB$DATABASE UNION ALL
                SELECT 'exists(select pmrc.id from produto_marca pmrc where pmrc.id = pr.fk_produto_marca and ' ||
                       'upper(pmrc.descricao) ', ')' FROM RDB$DATABASE UNION ALL
                SELECT 'exists(select pund.id from produto_unidade pund where pund.id = pr.fk_produto_unidade and ' ||
                       'upper(pund.descricao) ', ')' FROM RDB$DATABASE UNION ALL
                SELECT 'SALDO ', '' FROM RDB$DATABASE)
            INTO :P, :FECHA
        DO
        BEGIN
            IF (ACHOU = 0 AND R STARTING WITH P) THEN
            BEGIN
                ACHOU = 1;
                IF (P = 'SALDO ') THEN
                    SALDO = 1;
                R = SUBSTRING(R FROM CHAR_LENGTH(P) + 1);
                /* The pattern keeps its own closing bracket. */
                IF (FECHA <> '') THEN
                    PARENTESE = PARENTESE + 10;
            END
        END
        IF (ACHOU = 0) THEN
            RETURN 0;

        /* The comparison: a quoted text, or a number. */
        IF (SALDO = 0 AND R STARTING WITH ' like ''') THEN
        BEGIN
            I = 8;
            N = CHAR_LENGTH(R);
            ACHOU = 0;
            WHILE (I <= N AND ACHOU = 0) DO
            BEGIN
                IF (SUBSTRING(R FROM I FOR 1) = '''') THEN
                BEGIN
                    IF (SUBSTRING(R FROM I + 1 FOR 1) = '''') THEN
                        I = I + 2;
                    ELSE
                        ACHOU = 1;
                END
                ELSE
                    I = I + 1;
            END
            IF (ACHOU = 0) THEN
                RETURN 0;
            R = SUBSTRING(R FROM I + 1);
        END
        ELSE
        BEGIN
            IF (R STARTING WITH ' =  ') THEN
                R = SUBSTRING(R FROM 5);
            ELSE IF (R STARTING WITH ' = ') THEN
                R = SUBSTRING(R FROM 4);
            ELSE IF (SALDO = 1 AND (R STARTING WITH '>= ' OR R STARTING WITH '<= ' OR R STARTING WITH '<> ')) THEN
                R = SUBSTRING(R FROM 4);
            ELSE IF (SALDO = 1 AND (R STARTING WITH '> ' OR R STARTING WITH '< ' OR R STARTING WITH '= ')) THEN
                R = SUBSTRING(R FROM 3);
            ELSE
                RETURN 0;
            IF (R STARTING WITH '-') THEN
                R = SUBSTRING(R FROM 2);
            DIGITOS = 0;
            WHILE (SUBSTRING(R FROM 1 FOR 1) BETWEEN '0' AND '9') DO
            BEGIN
                DIGITOS = DIGITOS + 1;
                R = SUBSTRING(R FROM 2);
            END
            IF (DIGITOS = 0 OR DIGITOS > 18) THEN
                RETURN 0;
            /* A balance may have decimals. */
            IF (SALDO = 1 AND R STARTING WITH '.') THEN
            BEGIN
                R = SUBSTRING(R FROM 2);
                DIGITOS = 0;
                WHILE (SUBSTRING(R FROM 1 FOR 1) BETWEEN '0' AND '9') DO
                BEGIN
                    DIGITOS = DIGITOS + 1;
                    R = SUBSTRING(R FROM 2);
                END
                IF (DIGITOS = 0 OR DIGITOS > 4) THEN
                    RETURN 0;
            END
        END

        IF (PARENTESE >= 10) THEN
        BEGIN
            IF (R NOT STARTING WITH ')') THEN
                RETURN 0;
            R = SUBSTRING(R FROM 2);
            PARENTESE = PARENTESE - 10;
        END
        IF (PARENTESE = 1) THEN
        BEGIN
            IF (R NOT STARTING WITH ')') THEN
                RETURN 0;
            R = SUBSTRING(R FROM 2);
        END
    END
    RETURN 1;
END^

/* Leaves in ESTOQUE_TEMP one row per product that holds stock rows in the
   company (0: every company, the rows under company 0) and meets the
   condition, with its balance; then answers one row, so that it may be
   executed or selected.
   FORNECEDOR, when not 0, keeps the products of that supplier. The other
   arguments are what the lookups pass as fixed zeros and empty texts. */
CREATE OR ALTER PROCEDURE SP_GET_PRODUTO_SALDO_MULTI (EMPRESA INTEGER, P2 INTEGER, P3 INTEGER, P4 INTEGER,
                                                      P5 VARCHAR(100), P6 INTEGER, P7 INTEGER, P8 VARCHAR(100),
                                                      P9 VARCHAR(100), FORNECEDOR INTEGER, P11 INTEGER, P12 INTEGER,
                                                      CONDICAO VARCHAR(8000))
RETURNS (RESULT INTEGER)
AS
DECLARE VARIABLE V_EMPRESA INTEGER;
DECLARE VARIABLE V_FORNECEDOR INTEGER;
DECLARE VARIABLE V_CONDICAO VARCHAR(8000);
DECLARE VARIABLE V_GRUPO SMALLINT = 0;
DECLARE VARIABLE V_ORIGEM VARCHAR(1000);
BEGIN
    V_EMPRESA = COALESCE(EMPRESA, 0);
    V_FORNECEDOR = COALESCE(FORNECEDOR, 0);
    V_CONDICAO = TRIM(COALESCE(CONDICAO, ''));
    IF (FN_ESTOQUE_CONDICAO_VALIDA(V_CONDICAO) = 0) THEN
        EXCEPTION E_ESTOQUE_CONDICAO 'Condicao de estoque nao aceita: ' || SUBSTRING(V_CONDICAO FROM 1 FOR 200);
    IF (V_EMPRESA <> 0) THEN
        IF (EXISTS(SELECT 1 FROM CADASTRO_GRUPO_ESTOQUE_ITEM WHERE FK_EMPRESA = :V_EMPRESA)) THEN
            V_GRUPO = 1;

    IF ((V_CONDICAO = '' OR V_CONDICAO = '1=1') AND V_FORNECEDOR = 0) THEN
    BEGIN
        IF (V_EMPRESA = 0) THEN
            INSERT INTO ESTOQUE_TEMP (PRODUTO_ID, EMPRESA_ID, SALDO)
                SELECT C.FK_PRODUTO, 0, SUM(C.SALDO) FROM PRODUTO_ESTOQUE_CACHE C GROUP BY C.FK_PRODUTO;
        ELSE IF (V_GRUPO = 0) THEN
            INSERT INTO ESTOQUE_TEMP (PRODUTO_ID, EMPRESA_ID, SALDO)
                SELECT C.FK_PRODUTO, :V_EMPRESA, SUM(C.SALDO) FROM PRODUTO_ESTOQUE_CACHE C
                    WHERE C.FK_EMPRESA = :V_EMPRESA GROUP BY C.FK_PRODUTO;
        ELSE
            INSERT INTO ESTOQUE_TEMP (PRODUTO_ID, EMPRESA_ID, SALDO)
                SELECT C.FK_PRODUTO, :V_EMPRESA, SUM(C.SALDO) FROM SP_ESTOQUE_EMPRESAS(:V_EMPRESA) E
                    INNER JOIN PRODUTO_ESTOQUE_CACHE C ON C.FK_EMPRESA = E.FK_EMPRESA
                    GROUP BY C.FK_PRODUTO;
    END
    ELSE
    BEGIN
        IF (V_CONDICAO = '') THEN
            V_CONDICAO = '1=1';
        IF (V_EMPRESA = 0) THEN
            V_ORIGEM = 'PRODUTO_ESTOQUE_CACHE C';
        ELSE IF (V_GRUPO = 0) THEN
            V_ORIGEM = 'PRODUTO_ESTOQUE_CACHE C WHERE C.FK_EMPRESA = :EMPRESA';
        ELSE
            V_ORIGEM = 'SP_ESTOQUE_EMPRESAS(:EMPRESA) E INNER JOIN PRODUTO_ESTOQUE_CACHE C ON C.FK_EMPRESA = E.FK_EMPRESA';
        /* The condition passed the check above: patterns, quoted texts and numbers only. */
        EXECUTE STATEMENT ('INSERT INTO ESTOQUE_TEMP (PRODUTO_ID, EMPRESA_ID, SALDO) ' ||
                           'SELECT X.PRODUTO_ID, :EMPRESA, X.SALDO FROM (SELECT C.FK_PRODUTO PRODUTO_ID, ' ||
                           'SUM(C.SALDO) SALDO FROM ' || V_ORIGEM || ' GROUP BY C.FK_PRODUTO) X ' ||
                           'INNER JOIN PRODUTO Pr ON (Pr.ID = X.PRODUTO_ID) ' ||
                           'WHERE (:FORNECEDOR = 0 OR EXISTS(SELECT 1 FROM PRODUTO_FORNECEDOR PFX ' ||
                           'WHERE PFX.FK_PRODUTO = Pr.ID AND PFX.FK_FORNECEDOR = :FORNECEDOR)) AND (' ||
                           V_CONDICAO || ')')
            (EMPRESA := V_EMPRESA, FORNECEDOR := V_FORNECEDOR);
    END
    RESULT = 1;
    SUSPEND;
END^

/* The lots of a product and what is left of each in the company (0: every
   company), counted as the stock counts its orders' items. */
CREATE OR ALTER PROCEDURE SP_GET_NRO_LOTE (EMPRESA INTEGER, PRODUTO INTEGER)
RETURNS (LOTE_ID INTEGER, NRO_LOTE VARCHAR(60), DATA_FABRICACAO DATE, DATA_VALIDADE DATE, QUANTIDADE D_QUANTIDADE)
AS
BEGIN
    FOR SELECT L.ID, L.NRO_LOTE, L.DATA_FABRICACAO, L.DATA_VALIDADE FROM PRODUTO_LOTE L
        WHERE L.FK_PRODUTO = :PRODUTO
        INTO :LOTE_ID, :NRO_LOTE, :DATA_FABRICACAO, :DATA_VALIDADE
    DO
    BEGIN
        SELECT COALESCE(SUM(FN_PEDIDO_ESTOQUE_SINAL(P.STATUS, P.FK_TIPO_PEDIDO) * IL.QUANTIDADE), 0)
            FROM PEDIDO_ITEM_LOTE IL
            INNER JOIN PEDIDO_ITEM I ON I.ID = IL.FK_PEDIDO_ITEM
            INNER JOIN PEDIDO P ON P.ID = I.FK_PEDIDO
            WHERE IL.FK_PRODUTO_LOTE = :LOTE_ID
              AND (COALESCE(:EMPRESA, 0) = 0 OR
                   COALESCE(P.FK_EMPRESA, 0) IN (SELECT E.FK_EMPRESA FROM SP_ESTOQUE_EMPRESAS(:EMPRESA) E))
            INTO :QUANTIDADE;
        SUSPEND;
    END
END^

/* As the order numbers need it: the number a text's digits make, also under
   the name the lookups read (SAIDA). */
CREATE OR ALTER PROCEDURE SP_GET_NUMBER (TEXTO VARCHAR(100))
RETURNS (NUMERO BIGINT, SAIDA BIGINT)
AS
DECLARE VARIABLE I INTEGER = 1;
DECLARE VARIABLE C CHAR(1);
DECLARE VARIABLE DIGITOS INTEGER = 0;
BEGIN
    NUMERO = NULL;
    WHILE (I <= CHAR_LENGTH(COALESCE(TEXTO, ''))) DO
    BEGIN
        C = SUBSTRING(TEXTO FROM I FOR 1);
        IF (C BETWEEN '0' AND '9' AND DIGITOS < 18) THEN
        BEGIN
            NUMERO = COALESCE(NUMERO, 0) * 10 + CAST(C AS INTEGER);
            DIGITOS = DIGITOS + 1;
        END
        I = I + 1;
    END
    SAIDA = NUMERO;
    SUSPEND;
END^

SET TERM ; ^
