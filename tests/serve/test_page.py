"""The page at / in a real headless browser (Chromium through its driver), at a phone's width and a
desktop's: a place typed, a suggestion picked and the list closed, the form sent, and the chart drawn with
every graha, the bodies, the running dasa and the panchanga shown, readable without running off the side;
errors in words beside their field, the old chart cleared; the chart kept in the page's address; and what
it shows without JavaScript. KH_PAGE_SCREENSHOT=PREFIX keeps screenshots as PREFIX-WHAT-WIDTH.png."""
import os
import pathlib
import shutil
import tempfile
import urllib.parse

import pytest

webdriver = pytest.importorskip("selenium.webdriver", reason="python3-selenium is not installed")
from selenium.common.exceptions import WebDriverException  # noqa: E402
from selenium.webdriver.chrome.service import Service as ChromeService  # noqa: E402
from selenium.webdriver.common.by import By  # noqa: E402
from selenium.webdriver.common.keys import Keys  # noqa: E402
from selenium.webdriver.support import expected_conditions  # noqa: E402
from selenium.webdriver.support.ui import WebDriverWait  # noqa: E402

# The nine grahas as a chart writes them.
GRAHAS = ("Su", "Mo", "Ma", "Me", "Ju", "Ve", "Sa", "Ra", "Ke")
CHROMIUM = shutil.which("chromium")
DRIVER = shutil.which("chromedriver") or "/usr/bin/chromedriver"
pictures_built = pytest.mark.skipif(
    not (pathlib.Path(os.environ["KH_CLI_PROGRAM"]).parent / "kalomithra-pictures").exists(),
    reason="built without the window's drawing")
SIZES = pytest.mark.parametrize("width, height", [(1280, 900), (390, 844)], ids=["desktop", "phone"])


def start_browser(profile, javascript=True):
    options = webdriver.ChromeOptions()
    options.binary_location = CHROMIUM
    for argument in ("--headless", "--no-sandbox", "--disable-gpu", "--disable-background-networking",
                     "--disable-component-update", "--disable-sync", "--no-first-run",
                     "--disable-dev-shm-usage", f"--user-data-dir={profile}"):
        options.add_argument(argument)
    if not javascript:
        options.add_experimental_option("prefs", {"profile.managed_default_content_settings.javascript": 2})
    try:
        return webdriver.Chrome(service=ChromeService(DRIVER), options=options)
    except WebDriverException as error:
        pytest.skip(f"the browser cannot start: {error.msg}")


@pytest.fixture
def browser():
    if not CHROMIUM or not os.path.exists(DRIVER):
        pytest.skip("chromium and chromium-driver are not installed")
    with tempfile.TemporaryDirectory(prefix="kh-chromium-") as profile:
        driver = start_browser(profile)
        try:
            yield driver
        finally:
            driver.quit()


def screenshot(browser, what):
    if os.environ.get("KH_PAGE_SCREENSHOT"):
        width = browser.execute_script("return window.innerWidth")
        browser.save_screenshot(f"{os.environ['KH_PAGE_SCREENSHOT']}-{what}-{width}.png")


def open_page(service, browser, width=390, height=844, query=""):
    browser.set_window_size(width, height)
    browser.get(f"http://{service.host}:{service.port}/{query}")
    return WebDriverWait(browser, 60)


def fill(browser, **values):
    for name, value in values.items():
        field = browser.find_element(By.ID, name)
        field.clear()
        field.send_keys(value)
        if name == "place":
            # The list a typed place opens pushes the button down: a click made as it opens would land
            # on a suggestion, so the list is closed (and its answer on the way dropped) as a user would.
            field.send_keys(Keys.ESCAPE)


def suggestions_shown(browser):
    return browser.find_element(By.ID, "suggestions").is_displayed()


def svg_texts(driver):
    return {text.strip().strip("()") for text in driver.execute_script(
        "return Array.from(document.querySelectorAll('#picture svg text'), t => t.textContent)")}


def chart_shown(browser):
    return browser.find_element(By.ID, "result").is_displayed() and browser.find_elements(
        By.CSS_SELECTOR, "#picture svg")


def wait_cast(wait):
    """Until the chart is cast and the form is no longer busy."""
    wait.until(lambda driver: driver.find_element(By.ID, "cast").is_enabled())


def pick_chennai(browser, wait):
    browser.find_element(By.ID, "place").send_keys("Chenn")
    suggestion = wait.until(expected_conditions.element_to_be_clickable(
        (By.XPATH, "//ul[@id='suggestions']//button[starts-with(., 'Chennai, Tamil Nadu, India')]")))
    # The open list leaves the button to send the form where it can be tapped.
    assert browser.execute_script(
        "document.getElementById('cast').scrollIntoView({block: 'center'});"
        "const b = document.getElementById('cast').getBoundingClientRect();"
        "return document.elementFromPoint(b.left + b.width / 2, b.top + b.height / 2) === "
        "document.getElementById('cast')")
    screenshot(browser, "suggestions")
    suggestion.click()


@pictures_built
@SIZES
def test_the_form_casts_a_chart_from_a_suggested_place(service, browser, width, height):
    wait = open_page(service, browser, width, height)
    browser.execute_script(
        "window.busySeen = false; new MutationObserver(() => { if (document.getElementById('cast').disabled &&"
        " document.getElementById('birth').getAttribute('aria-busy') === 'true') window.busySeen = true; })"
        ".observe(document.getElementById('birth'), {attributes: true, subtree: true});")
    fill(browser, name="A", date="1990-05-15", time="10:15")
    pick_chennai(browser, wait)
    assert not suggestions_shown(browser)
    assert browser.find_element(By.ID, "place").get_attribute("value") == "Chennai, Tamil Nadu, India"
    assert "Asia/Kolkata" in browser.find_element(By.ID, "zone-found").text
    browser.find_element(By.ID, "cast").click()
    wait.until(chart_shown)
    wait_cast(wait)
    assert browser.execute_script("return window.busySeen")
    assert set(GRAHAS) <= svg_texts(browser)
    bodies = browser.find_element(By.ID, "bodies").text
    for name in ("Lagna", "Sun", "Moon", "Saturn", "Rahu", "Ketu"):
        assert name in bodies
    assert len(browser.find_elements(By.CSS_SELECTOR, "#dasa tbody tr")) == 3
    assert "Tithi" in browser.find_element(By.ID, "panchanga").text
    # Nothing runs off the side, the tables neither: each is read without scrolling it.
    assert browser.execute_script("return document.documentElement.scrollWidth <= window.innerWidth")
    assert browser.execute_script(
        "return Array.from(document.querySelectorAll('.table')).every(t => t.scrollWidth <= t.clientWidth)")
    query = urllib.parse.parse_qs(urllib.parse.urlparse(browser.current_url).query)
    assert query["date"] == ["1990-05-15"] and query["place"] == ["Chennai, Tamil Nadu, India"]
    screenshot(browser, "chart")


def close_by_escape(browser):
    browser.find_element(By.ID, "place").send_keys(Keys.ESCAPE)


def close_by_tap_outside(browser):
    browser.find_element(By.TAG_NAME, "h1").click()


def close_by_submit(browser):
    browser.find_element(By.ID, "place").send_keys(Keys.ENTER)


@pytest.mark.parametrize("close", [close_by_escape, close_by_tap_outside, close_by_submit],
                         ids=["escape", "tap outside", "submit"])
def test_the_suggestions_close(service, browser, close):
    wait = open_page(service, browser)
    browser.find_element(By.ID, "place").send_keys("Chenn")
    wait.until(lambda driver: suggestions_shown(driver))
    close(browser)
    wait.until(lambda driver: not suggestions_shown(driver))


def error_beside(browser, field):
    """The error told in the field's own box, in words."""
    box = browser.find_element(By.ID, field).find_element(By.XPATH, "./ancestor::div[contains(@class, 'field')]")
    error = box.find_element(By.CLASS_NAME, "error")
    assert error.is_displayed()
    assert browser.find_element(By.ID, field).get_attribute("aria-invalid") == "true"
    assert not error.text.startswith("kalomithra")
    return error.text


@pictures_built
@SIZES
def test_a_bad_date_is_told_beside_its_field_and_the_old_chart_cleared(service, browser, width, height):
    wait = open_page(service, browser, width, height, "?date=1990-05-15&time=10:15&place=Chennai")
    wait.until(chart_shown)
    wait_cast(wait)
    fill(browser, date="1990-13-15")
    browser.find_element(By.ID, "cast").click()
    wait.until(lambda driver: driver.find_element(By.ID, "date-error").is_displayed())
    assert error_beside(browser, "date").startswith('"1990-13-15" is not a date')
    assert not browser.find_element(By.ID, "result").is_displayed()
    assert not browser.find_element(By.ID, "message").is_displayed()
    screenshot(browser, "bad-date")
    # Put right, the error goes.
    fill(browser, date="1990-05-15")
    browser.find_element(By.ID, "cast").click()
    wait.until(chart_shown)
    assert not browser.find_element(By.ID, "date-error").is_displayed()


# The service's answer to a name the atlas lacks, with the places spelled nearest.
TYPO_ANSWER = """{"error": {"field": "place", "message": "kalomithra: --place: no place is called \\"Chenai\\"; did you
 mean Chennai, India?", "suggestions": ["Chennai, India", "Chenab Nagar, Pakistan"]}}"""


@pictures_built
def test_a_typo_offers_the_places_it_may_mean(service, browser):
    wait = open_page(service, browser)
    # Whatever the atlas answers: the page shows what the error object offers.
    browser.execute_script(
        "const answer = arguments[0]; const real = window.fetch;"
        "window.fetch = (url, options) => url.startsWith('/v1/') && "
        "new URLSearchParams(url.split('?')[1]).get('place') === 'Chenai' ? Promise.resolve(new Response("
        "answer, {status: 400, headers: {'Content-Type': 'application/json'}})) : real(url, options);",
        TYPO_ANSWER.replace("\n", ""))
    fill(browser, date="1990-05-15", time="10:15", place="Chenai")
    browser.find_element(By.ID, "cast").click()
    choice = wait.until(expected_conditions.element_to_be_clickable(
        (By.XPATH, "//div[@id='place-error']//button[. = 'Chennai, India']")))
    assert error_beside(browser, "place").startswith('No place is called "Chenai"')
    screenshot(browser, "did-you-mean")
    choice.click()
    wait.until(chart_shown)
    assert browser.find_element(By.ID, "place").get_attribute("value") == "Chennai, India"


@pictures_built
def test_the_most_populous_of_a_shared_name_is_told(service, browser):
    wait = open_page(service, browser, query="?date=1990-05-15&time=10:15&place=Springfield")
    wait.until(chart_shown)
    note = browser.find_element(By.ID, "place-note")
    assert note.is_displayed() and "most populous" in note.text and not note.text.startswith("kalomithra")


@pictures_built
def test_the_chart_is_in_the_address_and_back_and_forward_return_to_it(service, browser):
    wait = open_page(service, browser, 1280, 900)
    charts = [dict(date="1990-05-15", time="10:15", place="Chennai"),
              dict(date="1962-02-04", time="05:00", place="New Delhi")]
    for chart in charts:
        fill(browser, **chart)
        browser.find_element(By.ID, "cast").click()
        wait.until(lambda driver, place=chart["place"]: chart_shown(driver) and
                   place in driver.find_element(By.ID, "title").text)
    shared = browser.current_url
    browser.back()
    wait.until(lambda driver: "Chennai" in driver.find_element(By.ID, "title").text)
    assert browser.find_element(By.ID, "date").get_attribute("value") == "1990-05-15"
    browser.forward()
    wait.until(lambda driver: "New Delhi" in driver.find_element(By.ID, "title").text)
    # The address alone casts it again, in another tab.
    browser.switch_to.new_window("tab")
    browser.get(shared)
    wait.until(lambda driver: chart_shown(driver) and "New Delhi" in driver.find_element(By.ID, "title").text)


def test_without_javascript_the_page_says_why_nothing_happens(service):
    if not CHROMIUM or not os.path.exists(DRIVER):
        pytest.skip("chromium and chromium-driver are not installed")
    with tempfile.TemporaryDirectory(prefix="kh-chromium-") as profile:
        browser = start_browser(profile, javascript=False)
        try:
            open_page(service, browser)
            message = browser.find_element(By.CLASS_NAME, "noscript")
            assert message.is_displayed() and "JavaScript" in message.text
            screenshot(browser, "noscript")
        finally:
            browser.quit()


def test_the_page_has_an_icon(service):
    for path in ("/favicon.ico", "/favicon.svg"):
        status, headers, body = service.request("GET", path)
        assert status == 200 and headers["Content-Type"].startswith("image/svg+xml"), path
        assert body.startswith(b"<svg")
    assert b'rel="icon" href="/favicon.svg"' in service.request("GET", "/")[2]
