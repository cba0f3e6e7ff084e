// The grey cooldown cover: the part still to run ("time", in radians) grey and dimmed, the
// rest in colour; a negative "time" lights the image.
#ifdef GL_ES
precision mediump float;
#endif

uniform sampler2D u_texture;
varying vec2 v_texCoord;
varying vec4 v_color;
uniform float time;

// The angle of the point around the image's centre, clockwise from twelve o'clock, 0 to 2 pi.
float turn() {
    vec2 p = v_texCoord - vec2(0.5);
    float a = atan(p.x, -p.y);
    return a < 0.0 ? a + 6.2831853 : a;
}

void main() {
    vec4 c = texture2D(u_texture, v_texCoord) * v_color;
    if (time < 0.0) {
        gl_FragColor = vec4(min(c.rgb + vec3(0.6 * -time), vec3(1.0)), c.a);
        return;
    }
    float covered = step(6.2831853 - time, turn());
    float grey = dot(c.rgb, vec3(0.299, 0.587, 0.114)) * 0.6;
    gl_FragColor = vec4(mix(c.rgb, vec3(grey), covered), c.a);
}
